#pragma once

#include "common/window/edit_box_fit.h"

#include <QObject>

class QLineEdit;

namespace vintrale::qt {

// Keeps a single-line edit box at its declared place and size, but never shorter than one line
// of its font between the style's two frame edges; fitted again whenever its font or the style
// changes (a larger system font, the skin's sheet). Owned by the box.
class EditBoxHeight : public QObject {
public:
    EditBoxHeight(QLineEdit* edit, const ControlDeclaration& declared);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit();

    QLineEdit* edit_;
    ControlBox declared_;
    int parentHeight_;
};

} // namespace vintrale::qt
