#pragma once

#include <QByteArray>
#include <QString>
#include <string>
#include <string_view>

namespace vintrale::qt {

// Between the handlers' UTF-8 texts and Qt's strings: the one place both meet.
inline QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string toUtf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace vintrale::qt
