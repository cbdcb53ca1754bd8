#pragma once

#include <QObject>

namespace vintrale::qt {

// Enter and Return click a focused button only with none of Ctrl, Shift and Alt held: a push
// button that answers Enter by itself would click with any of them. The keypad's Enter counts
// as plain Enter.
class PlainEnterOnly : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace vintrale::qt
