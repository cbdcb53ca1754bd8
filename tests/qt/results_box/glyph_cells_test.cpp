#include "qt/results_box/glyph_cells.h"
#include "qt/results_box/model.h"
#include "qt/results_box/plain_glyphs.h"
#include "qt/window/text_formats.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTextCharFormat>
#include <gtest/gtest.h>

namespace vintrale::qt {
namespace {

// A ticket line in the program's two formats, as the box draws it from plain glyphs.
class TicketLine : public ::testing::Test {
protected:
    TicketLine() {
        registerFontSubstitutes();
        const QTextCharFormat red = toTextCharFormat({songTypeface, 16, 0, 0, pureRed});
        const QTextCharFormat blue = toTextCharFormat({songTypeface, 16, 0, 0, pureBlue});
        model.appendAscii("05 06 11 13 20 31 ", model.formatIndex(red));
        model.appendAscii("+08\n", model.formatIndex(blue));
        line = glyphs.line(model, model.lineStart(0), model.lineEnd(0), boxFont, 1000);
    }

    // The line as the painter draws its glyphs in place.
    QImage drawnInPlace(QPointF at, const QColor& background) const {
        QImage image = blank(background);
        QPainter painter(&image);
        painter.setPen(Qt::black);
        for (const PlainLine::Piece& piece : line->pieces) {
            painter.setPen(piece.colour.value_or(Qt::black));
            painter.drawGlyphRun(at + QPointF(0, line->ascent), piece.glyphs);
        }
        return image;
    }

    static QImage blank(const QColor& background) {
        QImage image(300, 40, QImage::Format_RGB32);
        image.fill(background);
        return image;
    }

    QFont boxFont{QString::fromUtf8("宋体"), 9};
    ResultsBoxModel model;
    PlainGlyphs glyphs;
    std::optional<PlainLine> line;
};

// Drawn from cells, the line looks exactly as its glyphs drawn in place, on every background
// (a cell blended on one background must never show on another); where a cell cannot match the
// glyph in place, nothing is drawn and the caller draws the glyphs.
TEST_F(TicketLine, CellsLookAsTheGlyphsDrawnInPlaceOrAreNotUsed) {
    ASSERT_TRUE(line.has_value());
    struct Case {
        const char* what;
        QPointF at;
        QColor background;
        qreal scale;
        bool fromCells;
    };
    const Case cases[] = {
        {"white", {4, 4}, Qt::white, 1, true},
        {"the same cells again", {4, 4}, Qt::white, 1, true},
        {"another background", {4, 4}, QColor(255, 255, 200), 1, true},
        {"another place", {10, 7}, Qt::white, 1, true},
        {"between pixels", {4.5, 4}, Qt::white, 1, false},
        {"a scaled painter", {4, 4}, Qt::white, 2, false},
    };
    GlyphCells cells;
    for (const Case& c : cases) {
        QImage image = blank(c.background);
        QPainter painter(&image);
        painter.scale(c.scale, c.scale);
        const bool drawn = cells.draw(painter, c.at, *line, Qt::black, c.background);
        painter.end();
        EXPECT_EQ(drawn, c.fromCells) << c.what;
        EXPECT_EQ(image, c.fromCells ? drawnInPlace(c.at, c.background) : blank(c.background))
            << c.what;
    }
}

} // namespace
} // namespace vintrale::qt
