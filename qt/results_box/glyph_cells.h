#pragma once

#include "qt/results_box/plain_glyphs.h"

#include <QImage>
#include <QRawFont>
#include <unordered_map>
#include <vector>

class QPainter;

namespace vintrale::qt {

// Plain lines drawn as pictures. Blending a glyph's edges into the background is most of what
// drawing a ticket line costs, and a run draws the same few dozen glyphs ten times a second; so
// each glyph is blended onto the background once per font, colour and place within a pixel, and
// kept as a cell of the columns its ink touches; a line is put together from its cells by copying
// pixels, then drawn in one piece. What cells cannot show exactly as the glyphs drawn in place
// (inks that share a column, ink above or below the line, a scaled painter, a patterned
// background) is left to the caller.
class GlyphCells {
public:
    // Draws line with its top left at `at`, over a background of one colour; false when the
    // line cannot be drawn from cells, and then nothing is drawn.
    bool draw(QPainter& painter, QPointF at, const PlainLine& line, const QColor& text,
              const QColor& background);
    // The fonts changed: the cells are stale.
    void clear() { sheets_.clear(); }

private:
    // The columns a glyph's ink touches, blended onto the background, from the pixel the glyph
    // starts in.
    struct Cell {
        QImage ink;
        int offset = 0;      // of the first inked column from the glyph's pixel
        bool usable = false; // false: ink above or below the line
    };
    // The cells of one font in one colour on one background, at one line height, by glyph and
    // place within a pixel.
    struct Sheet {
        QRawFont font;
        QRgb colour = 0;
        QRgb background = 0;
        qreal ascent = 0;
        int height = 0;
        std::unordered_map<quint64, Cell> cells;
    };

    Sheet& sheetOf(const QRawFont& font, QRgb colour, QRgb background, qreal ascent, int height);
    static Cell makeCell(const Sheet& sheet, quint32 glyph, qreal within);

    std::vector<Sheet> sheets_;
    QImage line_;
};

} // namespace vintrale::qt
