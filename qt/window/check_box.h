#pragma once

#include <QCheckBox>

namespace vintrale::qt {

// A check box that toggles on a press anywhere on it. Qt's own answers only on its box and its
// text, and lets a press on the blank part beside them fall through to what lies beneath: here a
// group box, which would start moving the window instead.
class CheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

} // namespace vintrale::qt
