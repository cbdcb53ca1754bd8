#include "qt/window/converted_formats.h"

#include "qt/window/text_char_format.h"

namespace vintrale::qt {

namespace {

bool sameValues(const CharFormat& a, const CharFormat& b) {
    return a.faceName == b.faceName && a.size == b.size && a.offset == b.offset &&
           a.effects == b.effects && a.color == b.color;
}

} // namespace

const QTextCharFormat& ConvertedFormats::of(const CharFormat& format) {
    for (const auto& [source, converted] : kept_) {
        if (sameValues(source, format)) {
            return converted;
        }
    }
    // A run asks for the same two formats at every tick; anything beyond a few is a new set.
    if (kept_.size() >= 4) {
        kept_.clear();
    }
    kept_.emplace_back(format, toTextCharFormat(format));
    return kept_.back().second;
}

} // namespace vintrale::qt
