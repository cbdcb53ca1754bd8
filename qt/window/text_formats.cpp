/*
 * Converts CharFormats into QTextCharFormats for the results box, keeps a small cache of recent
 * conversions, and registers font substitutions for the Song face. ConvertedFormats::of compares
 * each request by value against the kept pairs and converts only on a miss. The reference it
 * returns may stop being valid after a later call that converts a new format, because that call
 * either clears the vector or grows it.
 */
#include "qt/window/text_formats.h"

#include "qt/system/utf8.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

namespace vintrale::qt {

namespace {

// Field-by-field equality over exactly the values toTextCharFormat reads, so two formats that are
// equal here convert to the same result.
bool sameValues(const CharFormat& a, const CharFormat& b) {
    return a.faceName == b.faceName && a.size == b.size && a.offset == b.offset &&
           a.effects == b.effects && a.color == b.color;
}

} // namespace

QTextCharFormat toTextCharFormat(const CharFormat& format) {
    QTextCharFormat applied;
    applied.setFontFamilies(QStringList{QString::fromStdString(format.faceName)});
    // A size of zero or less keeps the default point size and, below, gets no baseline shift.
    if (format.size > 0) {
        applied.setFontPointSize(format.size);
    }
    // The box knows no offset in points, only a baseline shift in percent of the font size.
    if (format.offset != 0 && format.size > 0) {
        applied.setVerticalAlignment(QTextCharFormat::AlignBaseline);
        // For example, offset -2 at size 8 gives -25 percent.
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
        applied.clearForeground();
    } else {
        // 0x00BBGGRR: red in the lowest byte.
        applied.setForeground(QColor(static_cast<int>(format.color & 0xFFu),
                                     static_cast<int>((format.color >> 8) & 0xFFu),
                                     static_cast<int>((format.color >> 16) & 0xFFu)));
    }
    return applied;
}

const QTextCharFormat& ConvertedFormats::of(const CharFormat& format) {
    for (const auto& [source, converted] : kept_) {
        if (sameValues(source, format)) {
            return converted;
        }
    }
    // A run asks for the same two formats at every tick; anything beyond a few is a new set.
    if (kept_.size() >= 4) {
        // Clearing everything, rather than evicting one entry, keeps the search to at most four
        // comparisons. For example, a fifth distinct format empties the four kept entries and
        // becomes the only one.
        kept_.clear();
    }
    kept_.emplace_back(format, toTextCharFormat(format));
    return kept_.back().second;
}

// Uses QFont's application-wide substitution table, so registering once covers every font built
// afterwards. When the Song name is not installed, the listed faces are tried in turn.
void registerFontSubstitutes() {
    QFont::insertSubstitutions(toQString(songTypeface),
                               {QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL UMing TW"),
                                QStringLiteral("Noto Serif CJK SC"),
                                QStringLiteral("AR PL SungtiL GB")});
}

} // namespace vintrale::qt
