/*
 * Decides per format whether printable ASCII can be drawn from looked-up raw glyphs and advances
 * instead of being shaped, and builds lines from those lookups. makeTable marks a table usable
 * only after every check passes: a plain format, a valid raw font holding every glyph, ink inside
 * the advances, and places matching a QTextLayout. tableOf maps the content's format indexes to
 * tables, sharing one table among equal formats. line walks a line's format runs placing glyphs by
 * summed advances, and metricsOf takes its height and baseline from one laid-out line per set of
 * tables, caching refusals as well.
 */
#include "qt/results_box/plain_glyphs.h"

#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace vintrale::qt {

namespace {

// What a format may hold and still be drawn from plain glyphs: a font and a plain colour.
bool drawsPlainly(const QTextCharFormat& format) {
    // A foreground is allowed only when unset or a solid colour; gradients and textures need a
    // layout.
    const bool plainColour = !format.hasProperty(QTextFormat::ForegroundBrush) ||
                             format.foreground().style() == Qt::SolidPattern;
    return plainColour && !format.fontUnderline() && !format.fontStrikeOut() &&
           !format.fontOverline() && format.background().style() == Qt::NoBrush &&
           format.verticalAlignment() == QTextCharFormat::AlignNormal &&
           format.baselineOffset() == 0.0 && !format.hasProperty(QTextFormat::FontLetterSpacing) &&
           !format.hasProperty(QTextFormat::FontWordSpacing) &&
           !format.hasProperty(QTextFormat::TextOutline);
}

// Where a text layout puts each character of text in format, from the left: the yardstick the
// looked-up glyphs must meet.
std::vector<qreal> laidOutPlaces(const QString& text, const QList<QTextLayout::FormatRange>& ranges,
                                 const QFont& boxFont, qreal* ascent, qreal* height) {
    // One row a million units wide keeps the text from wrapping; a layout that still makes other
    // than one row gives an empty result, which callers take as a refusal.
    QTextLayout layout(text, boxFont);
    layout.setFormats(ranges);
    layout.beginLayout();
    QTextLine row = layout.createLine();
    row.setLineWidth(1e6);
    layout.endLayout();
    std::vector<qreal> places;
    if (layout.lineCount() != 1) {
        return places;
    }
    // Holds one place more than the text has characters: the last is the x after the final
    // character.
    for (int at = 0; at <= text.size(); ++at) {
        places.push_back(row.cursorToX(at));
    }
    *ascent = row.ascent();
    *height = row.height();
    return places;
}

// Places within a hundredth of a unit are taken as the same.
bool near(qreal a, qreal b) {
    return std::abs(a - b) < 0.01;
}

} // namespace

// Metrics go too, as they are keyed by table indexes that the next tables reuse.
void PlainGlyphs::clear() {
    tables_.clear();
    tableOfFormat_.clear();
    metrics_.clear();
}

PlainGlyphs::Table PlainGlyphs::makeTable(const QTextCharFormat& format,
                                          const QFont& boxFont) const {
    Table table;
    table.format = format;
    // The colour is kept even for a table that ends up unusable; inked gives the high-contrast
    // colour while inks are on.
    if (format.hasProperty(QTextFormat::ForegroundBrush)) {
        table.colour = inked(format, inks_ ? &*inks_ : nullptr).foreground().color();
    }
    // Each early return leaves usable false, so any line in this format goes to a layout.
    if (!drawsPlainly(format)) {
        return table;
    }
    table.font = QRawFont::fromFont(format.font().resolve(boxFont));
    if (!table.font.isValid()) {
        return table;
    }
    // The sample holds every character from first to last, 95 in all.
    QString sample;
    for (char16_t c = first; c <= last; ++c) {
        sample.append(QChar(c));
    }
    const QList<quint32> glyphs = table.font.glyphIndexesForString(sample);
    // Glyph index 0 is the font's missing glyph.
    if (static_cast<std::size_t>(glyphs.size()) != characters ||
        std::any_of(glyphs.begin(), glyphs.end(), [](quint32 glyph) { return glyph == 0; })) {
        return table; // a character the font lacks: a layout would find it in another font
    }
    const QList<QPointF> advances = table.font.advancesForGlyphIndexes(glyphs);
    // Ink that reaches far past its advance would be cut off where the box repaints only as far
    // as the text reaches.
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const QRectF ink = table.font.boundingRect(glyphs[i]);
        // A glyph may overhang its advance by up to one unit on either side.
        if (ink.left() < -1 || ink.right() > advances[i].x() + 1) {
            return table;
        }
    }
    // Every character after every other, and the pairs a ticket line has: the looked-up
    // advances must land each character where a layout puts it.
    const QString checks[] = {sample, QStringLiteral("00 11 22 33 44 55 66 77 88 99 +0+1+2+3+9")};
    for (const QString& check : checks) {
        qreal ascent = 0;
        qreal height = 0;
        const std::vector<qreal> places = laidOutPlaces(
            check, {{0, static_cast<int>(check.size()), format}}, boxFont, &ascent, &height);
        if (places.empty()) {
            return table;
        }
        qreal x = 0;
        for (qsizetype at = 0; at < check.size(); ++at) {
            // Each character must sit where the running sum of advances puts it; any kerning or
            // shaping a layout applies makes the sums differ and the table unusable.
            if (!near(places[static_cast<std::size_t>(at)], x)) {
                return table;
            }
            x += advances[check.at(at).unicode() - first].x();
        }
        // Both checks set these, so the last check's row metrics are the ones kept.
        table.ascent = ascent;
        table.descent = height - ascent;
    }
    // An empty line after a break in this format is measured once here, so line can answer it
    // without a layout.
    QTextLayout empty(QString(), format.font().resolve(boxFont));
    empty.beginLayout();
    const QTextLine row = empty.createLine();
    empty.endLayout();
    table.emptyAscent = row.ascent();
    table.emptyHeight = row.height();
    for (std::size_t i = 0; i < characters; ++i) {
        table.glyphs[i] = glyphs[static_cast<qsizetype>(i)];
        table.advances[i] = advances[static_cast<qsizetype>(i)].x();
    }
    table.usable = true;
    return table;
}

const PlainGlyphs::Table& PlainGlyphs::tableOf(int format, const ResultsBoxModel& content,
                                               const QFont& boxFont) {
    // The slot vector grows to cover the index, new slots set to -1: format 5 seen first makes it
    // six long.
    if (static_cast<std::size_t>(format) >= tableOfFormat_.size()) {
        tableOfFormat_.resize(static_cast<std::size_t>(format) + 1, -1);
    }
    int& slot = tableOfFormat_[static_cast<std::size_t>(format)];
    if (slot < 0) {
        const QTextCharFormat& wanted = content.format(format);
        // After formatsReset, a format equal to one already tabled reuses that table rather than
        // building a new one.
        const auto found = std::find_if(tables_.begin(), tables_.end(),
                                        [&](const Table& t) { return t.format == wanted; });
        if (found != tables_.end()) {
            slot = static_cast<int>(found - tables_.begin());
        } else {
            tables_.push_back(makeTable(wanted, boxFont));
            slot = static_cast<int>(tables_.size()) - 1;
        }
    }
    return tables_[static_cast<std::size_t>(slot)];
}

std::optional<PlainLine> PlainGlyphs::line(const ResultsBoxModel& content, int start, int end,
                                           const QFont& boxFont, qreal width) {
    if (start >= end) {
        // As high as the break before it; the first line, empty, is left to the layout.
        if (start == 0) {
            return std::nullopt;
        }
        // The character before start is the break, and its format sets the empty line's height.
        const Table& table = tableOf(content.formatIndexAt(start - 1), content, boxFont);
        if (!table.usable) {
            return std::nullopt;
        }
        PlainLine drawn;
        drawn.ascent = table.emptyAscent;
        drawn.height = table.emptyHeight;
        return drawn;
    }
    const std::vector<ResultsBoxModel::Run>& runs = content.runs();
    // The first run that starts after start; the one before it, if any, covers start.
    auto run = std::upper_bound(runs.begin(), runs.end(), start,
                                [](int at, const ResultsBoxModel::Run& r) { return at < r.start; });
    const char16_t* text = content.text().data();
    PlainLine drawn;
    std::vector<int> used;
    qreal x = 0;
    int from = start;
    while (from < end) {
        const int format =
            run != runs.begin() ? std::prev(run)->format : ResultsBoxModel::defaultFormat;
        const int to = run != runs.end() ? std::min(run->start, end) : end;
        tableOf(format, content, boxFont);
        // The index is read back so the line can record the tables it uses; the reference is taken
        // afresh each run, as a later tableOf may grow tables_ and move them.
        const int tableIndex = tableOfFormat_[static_cast<std::size_t>(format)];
        const Table& table = tables_[static_cast<std::size_t>(tableIndex)];
        if (!table.usable) {
            return std::nullopt;
        }
        QList<quint32> glyphs;
        QList<QPointF> places;
        glyphs.reserve(to - from);
        places.reserve(to - from);
        for (int at = from; at < to; ++at) {
            const char16_t c = text[at];
            // One character outside first to last, a tab for one, sends the whole line to a
            // layout.
            if (c < first || c > last) {
                return std::nullopt;
            }
            glyphs.append(table.glyphs[c - first]);
            places.append(QPointF(x, 0));
            x += table.advances[c - first];
        }
        QGlyphRun piece;
        piece.setRawFont(table.font);
        piece.setGlyphIndexes(glyphs);
        piece.setPositions(places);
        // Each format run becomes one piece with its own raw font and colour, placed from the
        // line's left edge.
        drawn.pieces.push_back({piece, table.colour});
        if (std::find(used.begin(), used.end(), tableIndex) == used.end()) {
            used.push_back(tableIndex);
        }
        from = to;
        // Steps to the next run once from has reached its start.
        if (run != runs.end() && run->start <= from) {
            ++run;
        }
    }
    // Example: width 300 and advances summing to 312 give nullopt.
    if (x > width) {
        return std::nullopt; // a layout would wrap it
    }
    // Sorting makes the same set of tables key the same metrics whatever order the runs come in;
    // duplicates were already kept out.
    std::sort(used.begin(), used.end());
    const std::optional<Metrics> metrics = metricsOf(used, content, start, end, boxFont, drawn);
    if (!metrics) {
        return std::nullopt;
    }
    drawn.ascent = metrics->ascent;
    drawn.height = metrics->height;
    drawn.width = x;
    return drawn;
}

// A line's height and baseline come from the largest of its fonts, as a layout rounds them; the
// first line of every mix of formats is laid out once to learn them, and to check the places.
std::optional<PlainGlyphs::Metrics> PlainGlyphs::metricsOf(const std::vector<int>& tables,
                                                           const ResultsBoxModel& content,
                                                           int start, int end, const QFont& boxFont,
                                                           const PlainLine& drawn) {
    const auto known = metrics_.find(tables);
    // A stored refusal is returned as well, so every later line with this mix of tables goes to a
    // layout.
    if (known != metrics_.end()) {
        return known->second;
    }
    QList<QTextLayout::FormatRange> ranges;
    int at = 0;
    for (const PlainLine::Piece& piece : drawn.pieces) {
        const int length = static_cast<int>(piece.glyphs.glyphIndexes().size());
        // Each piece's format is looked up at its start, with offsets counted from the line's
        // start.
        ranges.append({at, length, content.format(content.formatIndexAt(start + at))});
        at += length;
    }
    Metrics metrics;
    const std::vector<qreal> places =
        laidOutPlaces(qtView(content.text()).mid(start, end - start).toString(), ranges, boxFont,
                      &metrics.ascent, &metrics.height);
    std::optional<Metrics> result;
    if (!places.empty()) {
        result = metrics;
        std::size_t index = 0;
        for (const PlainLine::Piece& piece : drawn.pieces) {
            for (const QPointF& place : piece.glyphs.positions()) {
                // Any glyph off its laid-out place refuses the mix; places has one entry more than
                // the glyphs, so index stays in range.
                if (!near(places[index++], place.x())) {
                    result.reset();
                }
            }
        }
    }
    metrics_.emplace(tables, result);
    return result;
}

} // namespace vintrale::qt
