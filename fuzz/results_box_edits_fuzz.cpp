// The results box under any sequence of the player's keys, clicks and typing: the moves of the
// insertion point over rows wrapped as a front end wraps them, and the edits both front ends
// make of the selection. After every step the model's lines match its text, and neither end of
// the selection lies inside a surrogate pair or outside the text.
#include "common/results_box/caret_moves.h"
#include "common/results_box/editor.h"
#include "common/results_box/text_model.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <vector>

namespace {

using Model = vintrale::TextModel<char16_t, int>;
using vintrale::CaretMove;

// Names the broken rule's line, so a crashing input says at once what went wrong.
void checkAt(bool holds, int line) {
    if (!holds) {
        std::fprintf(stderr, "broken at line %d\n", line);
        std::abort();
    }
}
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): only a macro knows the caller's line here
#define check(holds) checkAt(holds, __LINE__)

bool isBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == 0x3000;
}

// Rows as the front ends wrap a line: after the last blank that fits, a word too long for the
// row cut where it no longer fits, and never between the halves of a pair (the low half is
// drawn with its high one, so it has no width). Ideographs are two cells wide.
class WrappedRows final : public vintrale::RowLayout {
public:
    WrappedRows(const Model& model, int width, int page) : page_(page) {
        for (int line = 0; line < model.lineCount(); ++line) {
            const int start = model.lineStart(line);
            lines_.push_back(
                wrap(model.text().substr(static_cast<std::size_t>(start),
                                         static_cast<std::size_t>(model.lineEnd(line) - start)),
                     width));
        }
    }

    int rowCount(int line) override { return static_cast<int>(laid(line).rows.size()); }
    int rowOf(int line, int offset) override {
        const auto& rows = laid(line).rows;
        for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
            if (offset < rows[row + 1].start) {
                return static_cast<int>(row);
            }
        }
        return static_cast<int>(rows.size()) - 1;
    }
    Span rowSpan(int line, int row) override {
        check(row >= 0 && row < rowCount(line));
        return laid(line).rows[static_cast<std::size_t>(row)];
    }
    double xOf(int line, int row, int offset) override {
        const Span span = rowSpan(line, row);
        double x = 0;
        for (int at = span.start; at < std::min(offset, span.start + span.length); ++at) {
            x += advance(line, at);
        }
        return x;
    }
    int offsetNear(int line, int row, double x) override {
        const Span span = rowSpan(line, row);
        double left = 0;
        for (int at = span.start; at < span.start + span.length; ++at) {
            const int width = advance(line, at);
            if (width != 0 && x < left + width / 2.0) {
                return at;
            }
            left += width;
        }
        return span.start + span.length;
    }
    int rowsInView(int /*position*/) override { return page_; }

private:
    struct Line {
        std::vector<int> advances;
        std::vector<Span> rows;
    };

    static Line wrap(std::u16string_view text, int width) {
        Line line;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char16_t c = text[i];
            const bool low = vintrale::splitsPair(text, static_cast<int>(i));
            line.advances.push_back(low ? 0 : (c >= 0x3400 && c <= 0x9FFF ? 2 : 1));
        }
        const int length = static_cast<int>(text.size());
        int rowStart = 0;
        int rowWidth = 0;
        int lastBlank = -1;
        for (int at = 0; at < length;) {
            const int advance = line.advances[static_cast<std::size_t>(at)];
            if (rowWidth + advance > width && at > rowStart && advance > 0) {
                const bool blank = isBlank(text[static_cast<std::size_t>(at)]);
                const int end = blank ? at + 1 : (lastBlank >= 0 ? lastBlank + 1 : at);
                line.rows.push_back({rowStart, end - rowStart});
                rowStart = end;
                at = end;
                rowWidth = 0;
                lastBlank = -1;
                continue;
            }
            rowWidth += advance;
            if (isBlank(text[static_cast<std::size_t>(at)])) {
                lastBlank = at;
            }
            ++at;
        }
        line.rows.push_back({rowStart, length - rowStart});
        return line;
    }

    const Line& laid(int line) const {
        check(line >= 0 && line < static_cast<int>(lines_.size()));
        return lines_[static_cast<std::size_t>(line)];
    }
    int advance(int line, int at) const {
        return laid(line).advances[static_cast<std::size_t>(at)];
    }

    std::vector<Line> lines_;
    int page_;
};

// What the player types or pastes: digits, blanks, ideographs, breaks of every kind, whole
// pairs and lone halves of them.
std::u16string typedFrom(FuzzedDataProvider& input) {
    static const std::u16string_view pieces[] = {
        u"0",    u"7",      u" ",          u"\u3000", u"号",     u"\n", u"\r",
        u"\r\n", u"\u2029", u"\U0001F600", u"\xD83D", u"\xDE00", u"ab"};
    std::u16string typed;
    const int count = input.ConsumeIntegralInRange(0, 4);
    for (int i = 0; i < count; ++i) {
        typed += pieces[input.ConsumeIntegralInRange<std::size_t>(0, std::size(pieces) - 1)];
    }
    return typed;
}

void checkBox(const Model& box, const vintrale::Caret& caret) {
    const std::u16string_view text = box.text();
    std::vector<int> lineStarts{0};
    for (std::size_t i = 0; i < text.size(); ++i) {
        check(text[i] != u'\r' && text[i] != 0x2028 && text[i] != 0x2029);
        if (text[i] == u'\n') {
            lineStarts.push_back(static_cast<int>(i) + 1);
        }
    }
    check(box.lineCount() == static_cast<int>(lineStarts.size()));
    for (int line = 0; line < box.lineCount(); ++line) {
        check(box.lineStart(line) == lineStarts[static_cast<std::size_t>(line)]);
        check(box.lineEnd(line) ==
              (line + 1 < box.lineCount() ? box.lineStart(line + 1) - 1 : box.length()));
    }
    for (const int end : {caret.position(), caret.anchor()}) {
        check(end >= 0 && end <= box.length());
        check(!vintrale::splitsPair(text, end));
        check(box.lineStart(box.lineAt(end)) <= end && end <= box.lineEnd(box.lineAt(end)));
    }
    check(caret.insertionFormat() >= 0 && caret.insertionFormat() < box.formatCount());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    Model box;
    vintrale::Caret caret;
    vintrale::Editor<char16_t> editor(box, caret);
    const int formats[] = {Model::defaultFormat, box.formatIndex(0xFF0000),
                           box.formatIndex(0x0000FF)};
    const int width = input.ConsumeIntegralInRange(1, 9);
    const int page = input.ConsumeIntegralInRange(0, 5);
    for (int step = 0; step < 96 && input.remaining_bytes() > 0; ++step) {
        WrappedRows rows(box, width, page);
        switch (input.ConsumeIntegralInRange(0, 4)) {
        case 0: { // a move key (the word moves too), with or without Shift
            const auto move = static_cast<CaretMove>(
                input.ConsumeIntegralInRange(0, static_cast<int>(CaretMove::wordRight)));
            const bool select = input.ConsumeBool();
            editor.move(vintrale::keyMoveTarget(box, rows, caret, move, select), select);
            break;
        }
        case 1: { // typing, pasting or an input method's text
            const std::u16string typed = typedFrom(input);
            const int format = input.ConsumeBool() ? caret.insertionFormat()
                                                   : formats[input.ConsumeIntegralInRange(0, 2)];
            editor.replaceSelection(typed, format);
            break;
        }
        case 2: { // Backspace or Delete: the selection, or the character beside the caret
            const auto side =
                input.ConsumeBool() ? vintrale::RemovalSide::before : vintrale::RemovalSide::after;
            if (editor.selectForRemoval(side)) {
                editor.replaceSelection({}, caret.insertionFormat());
            }
            break;
        }
        case 3: { // a click, or a Shift+click, somewhere in a row
            const int line = input.ConsumeIntegralInRange(0, box.lineCount() - 1);
            const int row = input.ConsumeIntegralInRange(0, rows.rowCount(line) - 1);
            const double x = input.ConsumeIntegralInRange(-5, 3 * width);
            const int position = box.lineStart(line) + rows.offsetNear(line, row, x);
            editor.move(position, input.ConsumeBool());
            break;
        }
        default: // a refresh empties the box
            if (input.ConsumeIntegralInRange(0, 7) == 0) {
                box.clear();
                caret.collapseTo(0);
                caret.setInsertionFormat(Model::defaultFormat);
            }
            break;
        }
        checkBox(box, caret);
    }
    return 0;
}
