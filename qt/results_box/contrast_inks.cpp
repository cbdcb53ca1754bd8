/*
 * Packs a format's own foreground colour as a GDI colour and asks contrastInkOf whether it draws
 * as the link ink or the text ink.
 */
#include "qt/results_box/contrast_inks.h"

#include "common/window/contrast_ink.h"

#include <QBrush>

namespace vintrale::qt {

QTextCharFormat inked(const QTextCharFormat& format, const ContrastInks* inks) {
    if (inks == nullptr || !format.hasProperty(QTextFormat::ForegroundBrush)) {
        return format;
    }
    const QColor own = format.foreground().color();
    // Red sits in the low byte and blue in the high, so pure red (255, 0, 0) packs to 0x0000FF.
    const auto gdi = static_cast<GdiColour>(own.red()) |
                     (static_cast<GdiColour>(own.green()) << 8) |
                     (static_cast<GdiColour>(own.blue()) << 16);
    QTextCharFormat drawn = format;
    drawn.setForeground(contrastInkOf(gdi) == ContrastInk::link ? inks->link : inks->text);
    return drawn;
}

} // namespace vintrale::qt
