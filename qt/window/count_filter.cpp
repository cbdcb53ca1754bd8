#include "qt/window/count_filter.h"

#include "common/window/count_box.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <string>

namespace vintrale::qt {

bool TypedCountFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) {
            return false; // shortcuts such as Ctrl+V, not typed characters
        }
        // Whole characters, so one beyond the Basic Multilingual Plane is judged as one.
        const QList<uint> typed = key->text().toUcs4();
        return !typed.isEmpty() && !keptInCountBox(static_cast<char32_t>(typed.front()));
    }
    if (event->type() == QEvent::InputMethod) {
        // A commit is text, never a key: only the count's own characters stay.
        auto* composed = static_cast<QInputMethodEvent*>(event);
        std::u32string kept;
        for (const uint character : composed->commitString().toUcs4()) {
            if (isCountCharacter(static_cast<char32_t>(character))) {
                kept.push_back(static_cast<char32_t>(character));
            }
        }
        const QString keptText = QString::fromStdU32String(kept);
        if (keptText != composed->commitString()) {
            composed->setCommitString(keptText, composed->replacementStart(),
                                      composed->replacementLength());
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vintrale::qt
