#pragma once

#include "common/handlers/system_layer.h"

#include <QString>
#include <functional>

namespace vintrale::qt {

struct MessageBoxRequest {
    QString text;
    QString caption;
    MessageStyle style;
};

// Shows an owner-less, application-modal box and waits for the answer. Button texts are
// Chinese whatever the system language, like every other text of the program. The Yes/No box
// must be answered: Esc and its close button do nothing, and a box that ends without a button
// pressed (the program being ended under it) answers No, since the program acts only on Yes.
MessageAnswer showMessageBox(const QString& text, const QString& caption, MessageStyle style);

// How many boxes are waiting for their answer right now, scripted ones included. A box waits in
// an event loop of its own; the period timer delivers its ticks there, so a run goes on behind it.
int messageBoxesOpen();

// Test hook: while a script is installed no box is shown; the script sees each request and
// gives the answer. Pass an empty function to show real boxes again.
using MessageBoxScript = std::function<MessageAnswer(const MessageBoxRequest&)>;
void setMessageBoxScript(MessageBoxScript script);

} // namespace vintrale::qt
