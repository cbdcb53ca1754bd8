/*
 * Builds the drawn form of each logical line on first request and caches it by line number until
 * forget. plainLineOf asks the plain glyph tables first and caches a refusal as well, so a line is
 * tried only once; layoutOf builds a QTextLayout wrapped at the frame's width with the line's
 * format runs applied. heightOf takes the plain line's height when there is one and the layout's
 * otherwise. setInks calls forget because inks are part of the formats given to each layout.
 */
#include "qt/results_box/line_layout.h"

#include <QTextLayout>
#include <algorithm>

namespace vintrale::qt {

LineLayout::LineLayout() = default;

LineLayout::~LineLayout() = default;

// A cached layout is returned whatever frame is passed; the frame matters only the first time a
// line is made.
QTextLayout& LineLayout::layoutOf(const Frame& frame, int line) {
    const ResultsBoxModel& model = *frame.model;
    const auto found = layouts_.find(line);
    if (found != layouts_.end()) {
        return *found->second;
    }
    const int start = model.lineStart(line);
    const int end = model.lineEnd(line);
    auto layout = std::make_unique<QTextLayout>(
        qtView(model.text()).mid(start, end - start).toString(), *frame.font, frame.device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    // The first line has no break before it and keeps the box's font; resolve fills what the
    // break's format leaves unset from that font.
    if (start == end && start > 0) {
        // An empty line is as high as the break before it, as in a text document.
        const QTextCharFormat& breakFormat = model.format(model.formatIndexAt(start - 1));
        layout->setFont(breakFormat.font().resolve(*frame.font));
    }
    const std::vector<ResultsBoxModel::Run>& runs = model.runs();
    // Finds the first run starting after start, then steps back to the run covering it: runs at 0,
    // 10 and 30 with start 15 give the run at 10.
    auto run = std::upper_bound(runs.begin(), runs.end(), start,
                                [](int at, const ResultsBoxModel::Run& r) { return at < r.start; });
    if (run != runs.begin()) {
        --run;
    }
    QList<QTextLayout::FormatRange> ranges;
    for (; run != runs.end() && run->start < end; ++run) {
        const int from = std::max(run->start, start);
        // A run ends where the next begins, clamped to the line's end; the last run reaches the
        // line's end.
        const int to = std::next(run) != runs.end() ? std::min(std::next(run)->start, end) : end;
        // Default-format runs are skipped, as the layout's own font already draws them.
        if (to > from && run->format != ResultsBoxModel::defaultFormat) {
            ranges.append({from - start, to - from,
                           inked(model.format(run->format), inks_ ? &*inks_ : nullptr)});
        }
    }
    layout->setFormats(ranges);
    layout->beginLayout();
    qreal y = 0;
    // Rows are wrapped at the frame's width and stacked, each placed at the sum of the heights
    // above it.
    for (QTextLine row = layout->createLine(); row.isValid(); row = layout->createLine()) {
        row.setLineWidth(frame.width);
        row.setPosition(QPointF(0, y));
        y += row.height();
    }
    layout->endLayout();
    // The reference is taken before the move; the unique_ptr keeps the layout's address stable
    // when the map rehashes.
    QTextLayout& made = *layout;
    layouts_.emplace(line, std::move(layout));
    return made;
}

void LineLayout::setInks(const std::optional<ContrastInks>& inks) {
    inks_ = inks;
    glyphs_.setInks(inks);
    forget();
}

void LineLayout::forget() {
    layouts_.clear();
    plainLines_.clear();
}

const PlainLine* LineLayout::plainLineOf(const Frame& frame, int line) {
    const ResultsBoxModel& model = *frame.model;
    auto found = plainLines_.find(line);
    // A refusal is stored too, so a line needing a layout is not tried again until forget.
    if (found == plainLines_.end()) {
        found = plainLines_
                    .emplace(line, glyphs_.line(model, model.lineStart(line), model.lineEnd(line),
                                                *frame.font, frame.width))
                    .first;
    }
    return found->second ? &*found->second : nullptr;
}

qreal LineLayout::heightOf(const Frame& frame, int line) {
    if (const PlainLine* plain = plainLineOf(frame, line)) {
        return plain->height;
    }
    const QTextLayout& layout = layoutOf(frame, line);
    // The height is the bottom of the last row.
    const QTextLine last = layout.lineAt(layout.lineCount() - 1);
    return last.y() + last.height();
}

} // namespace vintrale::qt
