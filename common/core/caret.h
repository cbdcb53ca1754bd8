#pragma once

#include <algorithm>

namespace vintrale {

// Where typing goes and what is selected in a results box (either front end's): the insertion
// point, the other end of the selection (the anchor), and the format the next typed text takes.
// Positions count characters of the box's model; the box keeps them inside its text.
class Caret {
public:
    int position() const { return position_; }
    int anchor() const { return anchor_; }
    int insertionFormat() const { return insertionFormat_; }

    bool hasSelection() const { return position_ != anchor_; }
    int selectionStart() const { return std::min(position_, anchor_); }
    int selectionEnd() const { return std::max(position_, anchor_); }

    void setPosition(int position) { position_ = position; }
    void setAnchor(int anchor) { anchor_ = anchor; }
    void collapseTo(int position) { position_ = anchor_ = position; }
    void setInsertionFormat(int format) { insertionFormat_ = format; }

private:
    int position_ = 0;
    int anchor_ = 0;
    int insertionFormat_ = 0;
};

} // namespace vintrale
