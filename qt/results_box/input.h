#pragma once

#include "common/core/caret.h"
#include "common/results_box/caret_moves.h"
#include "common/results_box/editor.h"
#include "qt/results_box/model.h"

#include <QVariant>

class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;

namespace vintrale::qt {

class ResultsBox;
class ResultsBoxView;

// What the player does to the results box: keys, the mouse, input methods and the clipboard,
// turned into moves of the caret and edits through the box. Where a row or a point lies it asks
// the view.
class ResultsBoxInput {
public:
    ResultsBoxInput(ResultsBox& box, const ResultsBoxModel& content, const Caret& caret,
                    Editor<char16_t>& editor, ResultsBoxView& view);
    ResultsBoxInput(const ResultsBoxInput&) = delete;
    ResultsBoxInput& operator=(const ResultsBoxInput&) = delete;

    // Each answers its event, or ignores it (the handlers return false) so it goes to the window
    // or to the scroll area.
    void keyPress(QKeyEvent* event);
    void inputMethod(QInputMethodEvent* event);
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const;
    bool mousePress(QMouseEvent* event);
    void mouseMove(QMouseEvent* event);
    bool mouseDoubleClick(QMouseEvent* event);

private:
    bool handleStandardKey(QKeyEvent* event);
    bool handleMoveKey(QKeyEvent* event);
    void removeSelectionOr(RemovalSide side);
    void paste();
    void moveCursor(int position, bool keepAnchor);

    ResultsBox& box_;
    const ResultsBoxModel& content_;
    const Caret& caret_;
    Editor<char16_t>& editor_;
    ResultsBoxView& view_;
};

} // namespace vintrale::qt
