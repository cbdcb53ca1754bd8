/*
 * Reads the small part of a Qt style sheet that the SkinLook fields describe, and scales its
 * lengths for a screen's DPI. readSkinLook strips comments and splits the sheet into blocks keyed
 * by normalised selector. Each block's declarations go to every selector it lists, and fixed
 * selector and property pairs are then looked up. A field is overwritten only when its value
 * parses, so anything missing or unreadable keeps the SkinLook default. There is no cascade or
 * specificity: only an exact selector string matches, and a later block overwrites an earlier one
 * property by property.
 */
#include "common/skin_format/skin_look.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vintrale {

namespace {

using Declarations = std::map<std::string, std::string, std::less<>>;
using Rules = std::map<std::string, Declarations, std::less<>>;

std::string trimmed(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    // The cast keeps bytes above 0x7F, such as UTF-8 bytes, from reaching isspace as negative
    // values.
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])) != 0) {
        ++begin;
    }
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])) != 0) {
        --end;
    }
    return std::string(text.substr(begin, end - begin));
}

// One blank between the parts of a selector, so that "QGroupBox  QLabel" and "QGroupBox QLabel"
// are the same key.
std::string normalisedSelector(std::string_view selector) {
    std::string out;
    bool blank = false;
    // Example: " QGroupBox \t QLabel " becomes "QGroupBox QLabel": the ends go in trimming, and an
    // inner run of blanks becomes one space when the next other character comes.
    for (const char c : trimmed(selector)) {
        if (std::isspace(static_cast<unsigned char>(c)) != 0) {
            blank = true;
            continue;
        }
        if (blank) {
            out += ' ';
            blank = false;
        }
        out += c;
    }
    return out;
}

std::string withoutComments(std::string_view sheet) {
    std::string out;
    std::size_t at = 0;
    while (at < sheet.size()) {
        const std::size_t open = sheet.find("/*", at);
        if (open == std::string_view::npos) {
            out.append(sheet.substr(at));
            break;
        }
        out.append(sheet.substr(at, open - at));
        const std::size_t close = sheet.find("*/", open + 2);
        if (close == std::string_view::npos) {
            break; // an unclosed comment runs to the end
        }
        at = close + 2;
    }
    return out;
}

Rules readRules(std::string_view sheet) {
    Rules rules;
    const std::string text = withoutComments(sheet);
    std::size_t at = 0;
    while (true) {
        // Blocks do not nest: a block ends at the first '}' after its '{'.
        const std::size_t open = text.find('{', at);
        if (open == std::string::npos) {
            break;
        }
        const std::size_t close = text.find('}', open + 1);
        if (close == std::string::npos) {
            break; // an unclosed block counts for nothing
        }
        Declarations declarations;
        const std::string_view body(text.data() + open + 1, close - open - 1);
        std::size_t from = 0;
        // The <= lets the text after the last ';' count too, so "color: #fff" without a closing
        // ';' is read; empty pieces have no colon and are skipped.
        while (from <= body.size()) {
            std::size_t end = body.find(';', from);
            if (end == std::string_view::npos) {
                end = body.size();
            }
            const std::string_view declaration = body.substr(from, end - from);
            const std::size_t colon = declaration.find(':');
            if (colon != std::string_view::npos) {
                // A property repeated in one block keeps its last value.
                declarations[trimmed(declaration.substr(0, colon))] =
                    trimmed(declaration.substr(colon + 1));
            }
            from = end + 1;
        }
        // The selectors are everything between the previous block's '}' (or the start) and this
        // '{'.
        const std::string_view selectors(text.data() + at, open - at);
        std::size_t start = 0;
        while (start <= selectors.size()) {
            std::size_t comma = selectors.find(',', start);
            if (comma == std::string_view::npos) {
                comma = selectors.size();
            }
            // Example: "QPushButton, QLineEdit { color: #fff }" adds color under both keys; a key
            // already present keeps its other properties and has this one overwritten.
            Declarations& target =
                rules[normalisedSelector(selectors.substr(start, comma - start))];
            for (const auto& [property, value] : declarations) {
                target[property] = value;
            }
            start = comma + 1;
        }
        at = close + 1;
    }
    return rules;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f') {
        return lower - 'a' + 10;
    }
    return -1;
}

std::optional<GdiColour> colourOf(std::string_view value) {
    if (value.empty() || value[0] != '#') {
        return std::nullopt;
    }
    std::vector<int> digits;
    for (const char c : value.substr(1)) {
        const int digit = hexDigit(c);
        if (digit < 0) {
            return std::nullopt;
        }
        digits.push_back(digit);
    }
    int red = 0;
    int green = 0;
    int blue = 0;
    // Example: "#d4dbe5" gives red 212, green 219, blue 229; in "#fff" each digit stands twice, so
    // 15 * 17 = 255. Any other digit count is refused.
    if (digits.size() == 6) {
        red = digits[0] * 16 + digits[1];
        green = digits[2] * 16 + digits[3];
        blue = digits[4] * 16 + digits[5];
    } else if (digits.size() == 3) {
        red = digits[0] * 17;
        green = digits[1] * 17;
        blue = digits[2] * 17;
    } else {
        return std::nullopt;
    }
    // Red takes the low byte, green the next and blue the third: #d4dbe5 becomes 0xE5DBD4.
    return static_cast<GdiColour>(red) | (static_cast<GdiColour>(green) << 8) |
           (static_cast<GdiColour>(blue) << 16);
}

std::optional<int> lengthOf(std::string_view value) {
    // At least one character must come before "px", so "px" alone is refused.
    if (value.size() < 3 || value.substr(value.size() - 2) != "px") {
        return std::nullopt;
    }
    int length = 0;
    for (const char c : value.substr(0, value.size() - 2)) {
        // The check comes before each digit is added, so one digit may still follow once the value
        // passes 1000: "1001px" is read, "10010px" is refused, as are signs and decimals.
        if (c < '0' || c > '9' || length > 1000) {
            return std::nullopt;
        }
        length = length * 10 + (c - '0');
    }
    return length;
}

// "1px solid #d4dbe5": the width and the colour, in whatever order.
struct Border {
    std::optional<int> width;
    std::optional<GdiColour> colour;
};

Border borderOf(std::string_view value) {
    Border border;
    std::size_t at = 0;
    while (at < value.size()) {
        // Words are split on single spaces; a run of spaces gives empty words, which match
        // nothing. A word such as "solid" is skipped, and a later width or colour overwrites an
        // earlier one.
        std::size_t end = value.find(' ', at);
        if (end == std::string_view::npos) {
            end = value.size();
        }
        const std::string_view word = value.substr(at, end - at);
        if (const auto width = lengthOf(word)) {
            border.width = width;
        } else if (const auto colour = colourOf(word)) {
            border.colour = colour;
        }
        at = end + 1;
    }
    return border;
}

class RuleReader {
public:
    explicit RuleReader(const Rules& rules) : rules_(rules) {}

    const std::string* value(std::string_view selector, std::string_view property) const {
        const auto rule = rules_.find(selector);
        if (rule == rules_.end()) {
            return nullptr;
        }
        const auto found = rule->second.find(property);
        return found == rule->second.end() ? nullptr : &found->second;
    }

    void colour(std::string_view selector, std::string_view property, GdiColour& out) const {
        if (const std::string* text = value(selector, property)) {
            // value_or keeps the value already in out when the text does not parse.
            out = colourOf(*text).value_or(out);
        }
    }

    void length(std::string_view selector, std::string_view property, int& out) const {
        if (const std::string* text = value(selector, property)) {
            out = lengthOf(*text).value_or(out);
        }
    }

    // "border" gives width and colour, a later "border-color" only the colour.
    void border(std::string_view selector, GdiColour& colour, int* width = nullptr) const {
        if (const std::string* text = value(selector, "border")) {
            const Border border = borderOf(*text);
            colour = border.colour.value_or(colour);
            if (width != nullptr) {
                *width = border.width.value_or(*width);
            }
        }
        // Looked up after "border", so when a block has both, border-color sets the colour
        // whatever their order in the sheet.
        this->colour(selector, "border-color", colour);
    }

private:
    const Rules& rules_;
};

} // namespace

SkinLook readSkinLook(std::string_view styleSheet) {
    const Rules rules = readRules(styleSheet);
    const RuleReader read(rules);
    SkinLook look;
    // Each lookup names one exact key; a selector such as "QGroupBox QLabel" is never read for the
    // label's colour.
    read.colour("QWidget", "background-color", look.background);
    read.colour("QGroupBox", "background-color", look.cardFill);
    read.border("QGroupBox", look.cardBorder);
    read.length("QGroupBox", "border-radius", look.cardRadius);
    read.colour("QLabel", "color", look.text);
    read.colour("QPushButton", "background-color", look.buttonFill);
    read.colour("QPushButton", "color", look.buttonText);
    read.border("QPushButton", look.buttonBorder);
    read.length("QPushButton", "border-radius", look.buttonRadius);
    read.colour("QPushButton:hover", "background-color", look.buttonHoverFill);
    read.border("QPushButton:hover", look.buttonHoverBorder);
    read.colour("QPushButton:pressed", "background-color", look.buttonPressedFill);
    read.border("QPushButton:pressed", look.buttonPressedBorder);
    // Only the focus border reads a width; the other borders take only their colour.
    read.border("QPushButton:focus", look.buttonFocusBorder, &look.buttonFocusBorderWidth);
    read.colour("QPushButton:disabled", "background-color", look.buttonDisabledFill);
    read.colour("QPushButton:disabled", "color", look.buttonDisabledText);
    read.colour("QLineEdit", "background-color", look.editFill);
    read.border("QLineEdit", look.editBorder);
    read.border("QLineEdit:focus", look.editFocusBorder);
    read.colour("QLineEdit:disabled", "background-color", look.editDisabledFill);
    return look;
}

SkinLook lookAtDpi(SkinLook look, int dpi) {
    const auto scaled = [dpi](int length) {
        // Rounded to the nearest with 96 DPI as one to one: at 144 DPI a 3 px radius gives (432 +
        // 48) / 96 = 5. The long long keeps the product from overflowing, and no length drops
        // below 1.
        return std::max(1, static_cast<int>((static_cast<long long>(length) * dpi + 48) / 96));
    };
    // lineWidth, which readSkinLook leaves at its default, is scaled with the lengths read from
    // the sheet.
    for (int* length :
         {&look.cardRadius, &look.buttonRadius, &look.buttonFocusBorderWidth, &look.lineWidth}) {
        *length = scaled(*length);
    }
    return look;
}

} // namespace vintrale
