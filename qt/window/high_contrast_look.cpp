/*
 * Switches the high-contrast look. On, it sets the application's style sheet aside and resets each
 * self-coloured widget to its inherited palette, remembering the old one. Off, it restores those
 * palettes and also the sheet, unless another sheet was laid meanwhile.
 */
#include "qt/window/high_contrast_look.h"

#include "qt/results_box/results_box.h"
#include "qt/window/control_behaviours.h"

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

namespace vintrale::qt {

void HighContrastLook::set(bool on) {
    // A repeated call does nothing, so a second "on" cannot overwrite the remembered sheet and
    // palettes.
    if (on == on_) {
        return;
    }
    on_ = on;
    auto* box = window_.findChild<ResultsBox*>();
    if (on) {
        setAsideNewSheet();
        takeDesktopPalettes();
    } else {
        giveBackOwnPalettes();
        // Unless something laid a sheet of its own meanwhile, the skin comes back.
        if (qApp->styleSheet().isEmpty()) {
            qApp->setStyleSheet(setAsideSheet_);
        }
        setAsideSheet_.clear();
    }
    if (box != nullptr) {
        box->setHighContrast(on);
    }
}

void HighContrastLook::setAsideNewSheet() {
    // Testing on_ means a sheet laid while the look is off stays in place.
    if (on_ && !qApp->styleSheet().isEmpty()) {
        setAsideSheet_ = qApp->styleSheet();
        qApp->setStyleSheet(QString());
    }
}

void HighContrastLook::takeDesktopPalettes() {
    QList<QWidget*> widgets = window_.findChildren<QWidget*>();
    // findChildren returns only descendants, so the window itself is added first.
    widgets.prepend(&window_);
    for (QWidget* widget : widgets) {
        // Only widgets whose palette was set explicitly are touched; the others already follow the
        // desktop.
        if (!widget->testAttribute(Qt::WA_SetPalette)) {
            continue;
        }
        ownPalettes_.emplace_back(widget, widget->palette());
        // An empty palette hands the widget back to what it inherits: the desktop's.
        widget->setPalette(QPalette());
        if (qobject_cast<QLineEdit*>(widget) != nullptr ||
            qobject_cast<ResultsBox*>(widget) != nullptr) {
            hideInactiveSelection(widget);
        }
    }
}

void HighContrastLook::giveBackOwnPalettes() {
    for (const auto& [widget, palette] : ownPalettes_) {
        // QPointer reads null once its widget is deleted, so a widget destroyed since the look
        // went on is skipped.
        if (widget != nullptr) {
            widget->setPalette(palette);
        }
    }
    ownPalettes_.clear();
}

} // namespace vintrale::qt
