/*
 * Turns a CharFormat into a QTextCharFormat that sets the face, point size, baseline shift,
 * weight, italic, underline, strike-out and foreground, so applying it replaces whatever format
 * came before.
 */
#include "qt/window/text_char_format.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

namespace vintrale::qt {

QTextCharFormat toTextCharFormat(const CharFormat& format) {
    QTextCharFormat applied;
    applied.setFontFamilies(QStringList{QString::fromStdString(format.faceName)});
    // A size of zero or less leaves the point size unset, and the branch below then gives no
    // baseline shift either.
    if (format.size > 0) {
        applied.setFontPointSize(format.size);
    }
    // The box knows no offset in points, only a baseline shift in percent of the font size.
    if (format.offset != 0 && format.size > 0) {
        applied.setVerticalAlignment(QTextCharFormat::AlignBaseline);
        // For example, offset 3 at size 12 gives 100 * 3 / 12 = 25 percent of the font size, and a
        // negative offset keeps its sign.
        applied.setBaselineOffset(100.0 * format.offset / format.size);
    } else {
        applied.setVerticalAlignment(QTextCharFormat::AlignNormal);
        applied.setBaselineOffset(0.0);
    }
    applied.setFontWeight((format.effects & effect::bold) != 0 ? QFont::Bold : QFont::Normal);
    applied.setFontItalic((format.effects & effect::italic) != 0);
    applied.setFontUnderline((format.effects & effect::underline) != 0);
    applied.setFontStrikeOut((format.effects & effect::strikeout) != 0);
    if (format.color == automaticColor) {
        // Checked before the channels are split, so the automatic value is never read as a colour
        // of its own.
        applied.clearForeground();
    } else {
        // 0x00BBGGRR: red in the lowest byte.
        applied.setForeground(QColor(static_cast<int>(format.color & 0xFFu),
                                     static_cast<int>((format.color >> 8) & 0xFFu),
                                     static_cast<int>((format.color >> 16) & 0xFFu)));
    }
    return applied;
}

} // namespace vintrale::qt
