#pragma once

#include <QByteArray>

namespace vintrale {

// What the executable carries: the engine library, byte for byte, and the skin data.
QByteArray skinLibraryBytes();
QByteArray skinData();

} // namespace vintrale
