#pragma once

#include <QObject>

namespace vintrale::qt {

// Keeps typed characters other than the digits and "-" out of the count box 编辑框2. Only what
// is typed is filtered, by key or by an input method's commit; pasting goes through, so a count
// can still be pasted whole.
class TypedCountFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace vintrale::qt
