#pragma once

#include "qt/results_box/contrast_inks.h"
#include "qt/results_box/model.h"

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <array>
#include <map>
#include <optional>
#include <vector>

namespace vintrale::qt {

// A line of the results box drawn from glyphs kept per format, without shaping it: the pieces
// to draw, its height and baseline as a text layout gives them.
struct PlainLine {
    struct Piece {
        QGlyphRun glyphs;
        std::optional<QColor> colour; // none: the box's text colour
    };
    std::vector<Piece> pieces;
    qreal ascent = 0;
    qreal height = 0;
    qreal width = 0;
};

// Shaping the same few characters again and again is most of what a churning box costs: a run
// lays out every line anew ten times a second. Most lines are printable ASCII in a format or
// two, whose glyphs sit side by side at their advances; those lines are drawn from glyphs looked
// up once per format. Anything else (other characters, wrapped lines, underlines, offsets,
// fonts whose glyphs a text layout would place otherwise) is left to the text layout.
class PlainGlyphs {
public:
    // The line from start to end drawn without shaping, if it can be and fits in width. An empty
    // line has no pieces and the height of the break before it.
    std::optional<PlainLine> line(const ResultsBoxModel& content, int start, int end,
                                  const QFont& boxFont, qreal width);
    // Format indexes of the content mean other formats from now on.
    void formatsReset() { tableOfFormat_.clear(); }
    // The box's font changed: every table is stale.
    void clear();
    // High contrast came or went (no inks: off): the tables' colours are stale.
    void setInks(const std::optional<ContrastInks>& inks) {
        inks_ = inks;
        clear();
    }

private:
    static constexpr char16_t first = 0x20;
    static constexpr char16_t last = 0x7E;
    static constexpr std::size_t characters = last - first + 1;

    struct Table {
        QTextCharFormat format;
        std::optional<QColor> colour;
        QRawFont font;
        std::array<quint32, characters> glyphs{};
        std::array<qreal, characters> advances{};
        qreal ascent = 0;
        qreal descent = 0;
        // An empty line whose break is in this format, as a layout measures it.
        qreal emptyAscent = 0;
        qreal emptyHeight = 0;
        bool usable = false;
    };
    struct Metrics {
        qreal ascent = 0;
        qreal height = 0;
    };

    const Table& tableOf(int format, const ResultsBoxModel& content, const QFont& boxFont);
    Table makeTable(const QTextCharFormat& format, const QFont& boxFont) const;
    std::optional<Metrics> metricsOf(const std::vector<int>& tables, const ResultsBoxModel& content,
                                     int start, int end, const QFont& boxFont,
                                     const PlainLine& drawn);

    std::optional<ContrastInks> inks_;
    std::vector<Table> tables_;
    std::vector<int> tableOfFormat_; // by the content's format index; -1 not looked up yet
    // By the tables a line uses: its metrics once one such line was checked against a layout.
    std::map<std::vector<int>, std::optional<Metrics>> metrics_;
};

} // namespace vintrale::qt
