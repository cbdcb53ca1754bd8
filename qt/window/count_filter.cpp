#include "qt/window/count_filter.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

namespace vintrale {

namespace {

bool isAllowedInCount(QChar c) {
    return (c >= u'0' && c <= u'9') || c == u'-';
}

} // namespace

bool TypedCountFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) {
            return false; // shortcuts such as Ctrl+V, not typed characters
        }
        const QString typed = key->text();
        return !typed.isEmpty() && typed.at(0).isPrint() && !isAllowedInCount(typed.at(0));
    }
    if (event->type() == QEvent::InputMethod) {
        auto* composed = static_cast<QInputMethodEvent*>(event);
        QString kept;
        for (QChar c : composed->commitString()) {
            if (isAllowedInCount(c)) {
                kept.append(c);
            }
        }
        if (kept != composed->commitString()) {
            composed->setCommitString(kept, composed->replacementStart(),
                                      composed->replacementLength());
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vintrale
