#pragma once

#include "common/window/edit_box_fit.h"

#include <QCheckBox>
#include <QList>
#include <QObject>

class QLineEdit;
class QWidget;

// Where the window's controls answer differently from Qt's defaults, each as a small piece the
// window attaches to a control.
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

// Enter and Return click a focused button only with none of Ctrl, Shift and Alt held: a push
// button that answers Enter by itself would click with any of them. The keypad's Enter counts
// as plain Enter.
class PlainEnterOnly : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Keeps typed characters other than the digits and "-" out of the count box 编辑框2. Only what
// is typed is filtered, by key or by an input method's commit; pasting goes through, so a count
// can still be pasted whole.
class TypedCountFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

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

// Moves the window when the left button goes down on one of its drag surfaces (the background,
// the group boxes, the opaque label), through the window manager, so the keyboard focus stays
// where it was. Presses on other controls never get here: they keep their presses.
class BackgroundDrag : public QObject {
public:
    explicit BackgroundDrag(QWidget& window);

    void addSurface(QWidget* surface);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    QList<QObject*> surfaces_;
};

// The selection is hidden while a box has no focus, as in the rest of the window's edit boxes.
void hideInactiveSelection(QWidget* widget);

} // namespace vintrale::qt
