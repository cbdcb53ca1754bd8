#pragma once

#include <QByteArray>
#include <QIcon>

namespace vintrale::qt {

// The icon in the bytes of an icon file, or a null icon for empty data, data in any other image
// format and data that cannot be read: all of these mean "no icon" to the tray.
QIcon iconFromFileData(const QByteArray& data);

} // namespace vintrale::qt
