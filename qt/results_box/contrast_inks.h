#pragma once

#include <QColor>
#include <QTextCharFormat>

namespace vintrale::qt {

// The two colours the results box draws its characters in while high contrast is on, from the
// box's palette: its text colour and its link colour.
struct ContrastInks {
    QColor text;
    QColor link;
};

// The format as drawn: while high contrast is on (inks given), a colour of its own becomes one
// of the two inks; a format without one keeps the box's text colour either way.
QTextCharFormat inked(const QTextCharFormat& format, const ContrastInks* inks);

} // namespace vintrale::qt
