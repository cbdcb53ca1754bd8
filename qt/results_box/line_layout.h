#pragma once

#include "qt/results_box/model.h"
#include "qt/results_box/plain_glyphs.h"

#include <QFont>
#include <memory>
#include <optional>
#include <unordered_map>

class QPaintDevice;
class QTextLayout;

namespace vintrale::qt {

// The lines of the results box as they are drawn, made only for the lines asked about and kept
// until the text, the width or the font changes: a plain line (printable ASCII in plain formats)
// as looked-up glyphs, any other as a text layout wrapped at the box's width. The widget asks
// for the lines in view and never for the rest, however long the text.
class LineLayout {
public:
    LineLayout();
    ~LineLayout();
    LineLayout(const LineLayout&) = delete;
    LineLayout& operator=(const LineLayout&) = delete;

    // What the lines are made against; set before asking, forget() when any of it changes.
    struct Frame {
        const ResultsBoxModel* model = nullptr;
        const QFont* font = nullptr;
        qreal width = 1;
        QPaintDevice* device = nullptr;
    };

    QTextLayout& layoutOf(const Frame& frame, int line);
    // The line as plain glyphs when it needs no shaping; null when only a layout draws it.
    const PlainLine* plainLineOf(const Frame& frame, int line);
    qreal heightOf(const Frame& frame, int line);

    bool empty() const { return layouts_.empty() && plainLines_.empty(); }
    std::size_t size() const { return layouts_.size() + plainLines_.size(); }
    // Drops every line made; the glyphs stay.
    void forget();
    // The font changed: the glyphs go too.
    void forgetGlyphs() { glyphs_.clear(); }
    // The model's formats were replaced: glyphs found per format go.
    void formatsReset() { glyphs_.formatsReset(); }
    // The inks of high contrast, or none while it is off: every line made goes.
    void setInks(const std::optional<ContrastInks>& inks);

private:
    std::optional<ContrastInks> inks_;
    std::unordered_map<int, std::unique_ptr<QTextLayout>> layouts_;
    PlainGlyphs glyphs_;
    std::unordered_map<int, std::optional<PlainLine>> plainLines_;
};

} // namespace vintrale::qt
