// The results box's text model under any sequence of appends (wide and ASCII), replacements,
// format runs and clears, checked after every step against a plain model: one format per
// character, and the line starts found by looking at every character. Edits may name positions
// outside the text; the model takes them as its ends.
#include "common/results_box/text_model.h"

#include <algorithm>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <vector>

namespace {

using Model = vintrale::TextModel<char16_t, int>;

struct PlainModel {
    std::u16string text;
    std::vector<int> formats; // one per character

    static std::u16string settled(std::u16string_view text) {
        std::u16string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char16_t c = text[i];
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
                continue; // the "\n" that follows stands for both
            }
            out += (c == u'\r' || c == 0x2028 || c == 0x2029) ? u'\n' : c;
        }
        return out;
    }

    void replace(int from, int to, std::u16string_view inserted, int format) {
        const int length = static_cast<int>(text.size());
        from = std::clamp(from, 0, length);
        to = std::clamp(to, from, length);
        const std::u16string settledText = settled(inserted);
        text.replace(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from),
                     settledText);
        formats.erase(formats.begin() + from, formats.begin() + to);
        formats.insert(formats.begin() + from, settledText.size(), format);
    }
};

void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

void compare(const Model& box, const PlainModel& model) {
    check(box.text() == model.text);
    std::vector<int> lineStarts{0};
    for (std::size_t i = 0; i < model.text.size(); ++i) {
        if (model.text[i] == u'\n') {
            lineStarts.push_back(static_cast<int>(i) + 1);
        }
    }
    check(box.lineCount() == static_cast<int>(lineStarts.size()));
    for (int line = 0; line < box.lineCount(); ++line) {
        check(box.lineStart(line) == lineStarts[static_cast<std::size_t>(line)]);
        check(box.lineAt(box.lineStart(line)) == line);
    }
    for (int i = 0; i < box.length(); ++i) {
        check(box.formatIndexAt(i) == model.formats[static_cast<std::size_t>(i)]);
    }
    // Runs: in order, inside the text, and no two neighbours of one format.
    const auto& runs = box.runs();
    for (std::size_t i = 0; i < runs.size(); ++i) {
        check(runs[i].start >= 0 && runs[i].start < box.length());
        check(i == 0 ||
              (runs[i].start > runs[i - 1].start && runs[i].format != runs[i - 1].format));
    }
}

// A short text with many line breaks of every kind, so they meet at the edit's edges.
std::u16string pieceFrom(FuzzedDataProvider& input) {
    static const char16_t alphabet[] = {u'0',  u'7',   u' ',   u'+',  u'\n',
                                        u'\r', 0x2028, 0x2029, u'号', 0xD83C};
    std::u16string piece;
    const int length = input.ConsumeIntegralInRange(0, 12);
    for (int i = 0; i < length; ++i) {
        piece += alphabet[input.ConsumeIntegralInRange<std::size_t>(0, std::size(alphabet) - 1)];
    }
    return piece;
}

// The same for the narrow road of a ticket's digits; now and then a byte beyond ASCII, which
// refuses the whole piece.
std::string asciiPieceFrom(FuzzedDataProvider& input) {
    static const char alphabet[] = {'0', '7', ' ', '+', '\n', '\r', '\t', '\x01', '\x7f', '\xe5'};
    std::string piece;
    const int length = input.ConsumeIntegralInRange(0, 24);
    for (int i = 0; i < length; ++i) {
        piece += alphabet[input.ConsumeIntegralInRange<std::size_t>(0, std::size(alphabet) - 1)];
    }
    return piece;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    Model box;
    PlainModel model;
    std::vector<int> formats;
    const auto registerFormats = [&] {
        formats = {Model::defaultFormat};
        for (const int colour : {0xFF0000, 0x0000FF, 0x00FF00}) {
            formats.push_back(box.formatIndex(colour));
        }
    };
    registerFormats();
    for (int step = 0; step < 64 && input.remaining_bytes() > 0; ++step) {
        const int format =
            formats[input.ConsumeIntegralInRange<std::size_t>(0, formats.size() - 1)];
        const int length = box.length();
        // Now and then a little outside the text.
        const int from = input.ConsumeIntegralInRange(-2, length + 2);
        const int to = input.ConsumeIntegralInRange(from - 2, length + 2);
        switch (input.ConsumeIntegralInRange(0, 5)) {
        case 0: {
            const std::u16string piece = pieceFrom(input);
            box.append(piece, format);
            model.replace(length, length, piece, format);
            break;
        }
        case 1: {
            const std::string piece = asciiPieceFrom(input);
            const bool ascii = std::all_of(piece.begin(), piece.end(), [](char c) {
                return static_cast<unsigned char>(c) < 0x80;
            });
            check(box.appendAscii(piece, format) == ascii);
            if (ascii) {
                model.replace(length, length, std::u16string(piece.begin(), piece.end()), format);
            }
            break;
        }
        case 2: {
            const std::u16string piece = pieceFrom(input);
            box.replace(from, to, piece, format);
            model.replace(from, to, piece, format);
            break;
        }
        case 3:
            box.replace(from, to, {}, format); // a deletion
            model.replace(from, to, {}, format);
            break;
        case 4: {
            box.setFormat(from, to, format);
            const int first = std::clamp(from, 0, length);
            const int last = std::clamp(to, first, length);
            std::fill(model.formats.begin() + first, model.formats.begin() + last, format);
            break;
        }
        default:
            if (input.ConsumeBool()) {
                box.clear();
                model = {};
                registerFormats();
            } else {
                box.trimMemory();
            }
            break;
        }
        compare(box, model);
    }
    return 0;
}
