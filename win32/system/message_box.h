#pragma once

#include "common/handlers/system_layer.h"

#include <string_view>
#include <windows.h>

namespace vintrale::win32 {

// The MessageBoxW flags of a box style: its icon and buttons, task-modal, so that the box
// disables every window of the program while it waits although it has no owner.
UINT messageBoxFlags(MessageStyle style);

// The answer the handlers see for what MessageBoxW returned. A Yes/No box that ends without
// either button (it cannot be closed with Esc, but MessageBoxW may fail or the box be ended
// under us) answers No, since the program acts only on Yes; every other box answers OK.
MessageAnswer messageAnswerOf(MessageStyle style, int messageBoxResult);

// Shows the owner-less box and waits for its answer.
MessageAnswer showMessageBox(std::string_view text, std::string_view caption, MessageStyle style);

} // namespace vintrale::win32
