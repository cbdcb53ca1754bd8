#pragma once

#include "common/results_box/box_text.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace vintrale {

// The results box's text with its formats: the text of BoxText, and the formats its indexes
// stand for, as the front end draws them (Format must compare with ==).
template <typename Char, typename Format> class TextModel : public BoxText<Char> {
public:
    // Format 0 is the box's own, given when the model is made.
    explicit TextModel(Format defaultBoxFormat = {}) : formats_{std::move(defaultBoxFormat)} {}

    // The index of a format, added when new. Formats are compared whole, so the two of every
    // refresh are found again rather than added anew.
    int formatIndex(const Format& format) {
        const auto found = std::find(formats_.begin(), formats_.end(), format);
        if (found != formats_.end()) {
            return static_cast<int>(found - formats_.begin());
        }
        formats_.push_back(format);
        return static_cast<int>(formats_.size()) - 1;
    }
    const Format& format(int index) const { return formats_[static_cast<std::size_t>(index)]; }
    int formatCount() const { return static_cast<int>(formats_.size()); }

    // Empties the text. Keeps the memory of a text of about the same size, so refreshes of the
    // same count reuse it, and the formats known so far with their indexes, so a refresh finds
    // its two again without comparing; only when many have gathered are they forgotten.
    void clear() {
        this->clearText();
        constexpr std::size_t keptFormats = 64;
        if (formats_.size() > keptFormats) {
            formats_.erase(formats_.begin() + 1, formats_.end());
            ++formatsGeneration_;
        }
    }
    // Changes whenever format indexes start to mean other formats.
    int formatsGeneration() const { return formatsGeneration_; }

private:
    std::vector<Format> formats_;
    int formatsGeneration_ = 0;
};

} // namespace vintrale
