#pragma once

#include "common/results_box/text_model.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace vintrale {

// The model's tests run for both front ends' code units: Qt's char16_t and Win32's wchar_t.
using CodeUnits = testing::Types<char16_t, wchar_t>;

struct CodeUnitNames {
    template <typename Char> static std::string GetName(int /*index*/) {
        return std::is_same_v<Char, char16_t> ? "char16_t" : "wchar_t";
    }
};

// A format as a front end might have one: compared whole.
struct Colour {
    unsigned rgb = 0;
    bool operator==(const Colour&) const = default;
};

constexpr Colour red{0xFF0000};
constexpr Colour blue{0x0000FF};
constexpr Colour green{0x00FF00};

template <typename Char> using TestModel = TextModel<Char, Colour>;

// The code units of a text written as a UTF-16 literal, in the front end's type.
template <typename Char> std::basic_string<Char> unitsOf(std::u16string_view text) {
    return {text.begin(), text.end()};
}

// Line starts, for comparing at a glance.
template <typename Char> std::vector<int> lineStartsOf(const BoxText<Char>& text) {
    std::vector<int> starts;
    starts.reserve(static_cast<std::size_t>(text.lineCount()));
    for (int line = 0; line < text.lineCount(); ++line) {
        starts.push_back(text.lineStart(line));
    }
    return starts;
}

} // namespace vintrale
