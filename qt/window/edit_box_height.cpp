/*
 * Sizes a single-line edit box from its declared box. The constructor makes this object a child of
 * the edit, installs it as the edit's event filter and fits once. Later font or style changes fit
 * again from the stored box and parent height.
 */
#include "qt/window/edit_box_height.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>

namespace vintrale::qt {

EditBoxHeight::EditBoxHeight(QLineEdit* edit, const ControlDeclaration& declared)
    : QObject(edit), edit_(edit), declared_{declared.place, declared.size},
      parentHeight_(declaredParentHeight(declared)) {
    edit->installEventFilter(this);
    fit();
}

bool EditBoxHeight::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        fit();
    }
    // The base call returns false, so the edit still gets its own font and style changes.
    return QObject::eventFilter(watched, event);
}

void EditBoxHeight::fit() {
    const int edge = edit_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit_);
    const ControlBox box =
        fittedEditBox(declared_, parentHeight_, QFontMetrics(edit_->font()).height(), edge);
    edit_->setGeometry(box.place.x, box.place.y, box.size.width, box.size.height);
}

} // namespace vintrale::qt
