/*
 * Sets a flag saying the end is decided before the modal error box shows, so other code can see
 * it. After the box it exits through std::_Exit, where -1 becomes status 255.
 */
#include "qt/system/fatal_error.h"

#include "qt/system/message_box.h"

#include <cstdlib>

namespace vintrale::qt {

namespace {

bool endingFatally = false;

} // namespace

void fatalError(const QString& message) {
    endingFatally = true;
    showMessageBox(message, QStringLiteral("错误"), MessageStyle::error);
    endFatally();
}

bool isEndingFatally() {
    return endingFatally;
}

void endFatally() {
    std::_Exit(-1);
}

} // namespace vintrale::qt
