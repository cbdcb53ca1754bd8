#pragma once

#include "common/results_box/text_model.h"

#include <QStringView>
#include <QTextCharFormat>
#include <string_view>

namespace vintrale::qt {

// What the results box holds: its text in Qt's code units, and a QTextCharFormat for every
// character.
using ResultsBoxModel = TextModel<char16_t, QTextCharFormat>;

// Qt's strings and the model's text are the same UTF-16 code units: either reads the other in
// place.
inline QStringView qtView(std::u16string_view text) {
    return {text.data(), static_cast<qsizetype>(text.size())};
}
inline std::u16string_view modelView(QStringView text) {
    return {text.utf16(), static_cast<std::size_t>(text.size())};
}

} // namespace vintrale::qt
