#pragma once

#include "common/core/char_format.h"

#include <QTextCharFormat>
#include <utility>
#include <vector>

namespace vintrale::qt {

// A CharFormat as the results box applies it: every property set at once, so nothing of an
// earlier format shows through. Sizes and offsets are points; the protected effect has no
// counterpart in the box and is left out; the automatic colour clears the foreground so the
// palette's text colour shows.
QTextCharFormat toTextCharFormat(const CharFormat& format);

// CharFormats converted for the results box, kept while their values stay: a run converts the
// same two formats ten times a second, and each conversion builds a font.
class ConvertedFormats {
public:
    const QTextCharFormat& of(const CharFormat& format);

private:
    std::vector<std::pair<CharFormat, QTextCharFormat>> kept_;
};

// "宋体" is the Windows name of the Song face the numbers were designed in. Maps it to the Song or
// Ming faces a Linux desktop has, so the numbers keep their look instead of falling back to sans.
void registerFontSubstitutes();

} // namespace vintrale::qt
