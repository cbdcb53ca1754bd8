/*
 * Registers with Qt four Song or Ming family names to use in place of songTypeface whenever that
 * face is not installed.
 */
#include "qt/window/fonts.h"

#include "common/core/char_format.h"
#include "qt/system/utf8.h"

#include <QFont>
#include <QStringList>

namespace vintrale::qt {

void registerFontSubstitutes() {
    QFont::insertSubstitutions(toQString(songTypeface),
                               {QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL UMing TW"),
                                QStringLiteral("Noto Serif CJK SC"),
                                QStringLiteral("AR PL SungtiL GB")});
}

} // namespace vintrale::qt
