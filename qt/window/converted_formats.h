#pragma once

#include "common/core/char_format.h"

#include <QTextCharFormat>
#include <utility>
#include <vector>

namespace vintrale::qt {

// CharFormats converted for the results box, kept while their values stay: a run converts the
// same two formats ten times a second, and each conversion builds a font.
class ConvertedFormats {
public:
    const QTextCharFormat& of(const CharFormat& format);

private:
    std::vector<std::pair<CharFormat, QTextCharFormat>> kept_;
};

} // namespace vintrale::qt
