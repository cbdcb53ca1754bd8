#pragma once

class QWidget;

namespace vintrale::qt {

// Makes the window read as a window, and gives the controls whose visible text does not say what
// they are (the edit boxes, the results box, the untitled group boxes) a Chinese name for assistive
// technology. Buttons, labels and the check box are named by their own text.
void nameControlsForAssistiveTechnology(QWidget& window);

} // namespace vintrale::qt
