#include "qt/results_box/glyph_cells.h"

#include <QGlyphRun>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace vintrale::qt {

namespace {

bool whole(qreal value) {
    return value == std::floor(value);
}

// A run asks for two or three sheets; more means fonts or colours keep changing.
constexpr std::size_t keptSheets = 8;
// Ticket lines need a few dozen cells a sheet; text typed in odd fonts may need many more, and
// the cells must not grow without bound.
constexpr std::size_t keptCells = 4096;

} // namespace

GlyphCells::Sheet& GlyphCells::sheetOf(const QRawFont& font, QRgb colour, QRgb background,
                                       qreal ascent, int height) {
    for (Sheet& sheet : sheets_) {
        if (sheet.colour == colour && sheet.background == background && sheet.ascent == ascent &&
            sheet.height == height && sheet.font == font) {
            return sheet;
        }
    }
    if (sheets_.size() >= keptSheets) {
        sheets_.clear();
    }
    sheets_.push_back({font, colour, background, ascent, height, {}});
    return sheets_.back();
}

// The glyph blended onto the background as the painter blends it in place: the same glyph image,
// at the same place within a pixel, against the same baseline.
GlyphCells::Cell GlyphCells::makeCell(const Sheet& sheet, quint32 glyph, qreal within) {
    Cell cell;
    const QRectF ink = sheet.font.boundingRect(glyph);
    // A pixel of antialiasing either side of the ink.
    if (sheet.ascent + ink.top() < 1 || sheet.ascent + ink.bottom() > sheet.height - 1) {
        return cell;
    }
    constexpr int pad = 2;
    const int width = static_cast<int>(std::ceil(within + ink.right())) + 2 * pad;
    QImage image(std::max(width, 1), sheet.height, QImage::Format_RGB32);
    image.fill(sheet.background);
    QGlyphRun run;
    run.setRawFont(sheet.font);
    run.setGlyphIndexes({glyph});
    run.setPositions({QPointF(0, 0)});
    {
        QPainter painter(&image);
        painter.setPen(QColor::fromRgb(sheet.colour));
        painter.drawGlyphRun(QPointF(pad + within, sheet.ascent), run);
    }
    // Only the columns the ink reached are kept, so that cells side by side never cover each
    // other's ink with background.
    int first = image.width();
    int last = -1;
    for (int row = 0; row < image.height(); ++row) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(row));
        for (int column = 0; column < image.width(); ++column) {
            if (pixels[column] != sheet.background) {
                first = std::min(first, column);
                last = std::max(last, column);
            }
        }
    }
    cell.usable = true;
    if (last >= first) {
        cell.ink = image.copy(first, 0, last - first + 1, image.height());
        cell.offset = first - pad;
    }
    return cell;
}

bool GlyphCells::draw(QPainter& painter, QPointF at, const PlainLine& line, const QColor& text,
                      const QColor& background) {
    const QPaintDevice* device = painter.device();
    if (line.pieces.empty() || !whole(at.x()) || !whole(at.y()) || !whole(line.height) ||
        line.height < 1 || line.width < 1 || background.alpha() != 255 || device == nullptr ||
        device->devicePixelRatio() != 1.0 || painter.transform().type() > QTransform::TxTranslate ||
        !whole(painter.transform().dx()) || !whole(painter.transform().dy())) {
        return false;
    }
    const int height = static_cast<int>(line.height);
    const int width = static_cast<int>(std::ceil(line.width)) + 2;
    if (line_.width() < width || line_.height() != height) {
        line_ = QImage(std::max(width, line_.width()), height, QImage::Format_RGB32);
    }
    const QRgb ground = background.rgba();
    line_.fill(ground);
    uchar* const into = line_.bits();
    const qsizetype intoStride = line_.bytesPerLine();
    int inkedTo = 0; // the column after the last ink put in
    for (const PlainLine::Piece& piece : line.pieces) {
        const QColor colour = piece.colour.value_or(text);
        if (colour.alpha() != 255) {
            return false;
        }
        Sheet& sheet = sheetOf(piece.glyphs.rawFont(), colour.rgba(), ground, line.ascent, height);
        const QList<quint32> glyphs = piece.glyphs.glyphIndexes();
        const QList<QPointF> places = piece.glyphs.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const qreal x = places[i].x();
            const int pixel = static_cast<int>(std::floor(x));
            // A 64th of a pixel is finer than any glyph image differs by.
            const auto within = static_cast<quint64>(std::lround((x - pixel) * 64));
            if (places[i].y() != 0 || within >= 64) {
                return false;
            }
            auto found = sheet.cells.find(quint64{glyphs[i]} << 8 | within);
            if (found == sheet.cells.end()) {
                if (sheet.cells.size() >= keptCells) {
                    sheet.cells.clear();
                }
                found = sheet.cells
                            .emplace(quint64{glyphs[i]} << 8 | within,
                                     makeCell(sheet, glyphs[i], static_cast<qreal>(within) / 64))
                            .first;
            }
            const Cell& cell = found->second;
            if (!cell.usable) {
                return false;
            }
            if (cell.ink.isNull()) {
                continue; // a blank
            }
            const int left = pixel + cell.offset;
            if (left < inkedTo || left + cell.ink.width() > width) {
                return false;
            }
            // A few pixels a row: copied in place, a call to memcpy would cost more.
            const int inkWidth = cell.ink.width();
            const qsizetype fromStride = cell.ink.bytesPerLine();
            uchar* to = into + static_cast<std::size_t>(left) * sizeof(QRgb);
            const uchar* from = cell.ink.constBits();
            for (int row = 0; row < height; ++row) {
                std::copy_n(reinterpret_cast<const QRgb*>(from), inkWidth,
                            reinterpret_cast<QRgb*>(to));
                to += intoStride;
                from += fromStride;
            }
            inkedTo = left + cell.ink.width();
        }
    }
    painter.drawImage(at.toPoint(), line_, QRect(0, 0, width, height));
    return true;
}

} // namespace vintrale::qt
