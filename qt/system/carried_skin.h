#pragma once

#include <QByteArray>

namespace vintrale::qt {

// What the executable carries: the engine library, byte for byte, and the skin data.
QByteArray skinLibraryBytes();
QByteArray skinData();

// Tests only: another library carried as the engine while set (a null array undoes it), so a
// test engine can pass the rule that only the carried engine is loaded.
void setCarriedEngineForTests(QByteArray engine);

} // namespace vintrale::qt
