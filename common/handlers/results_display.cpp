#include "common/handlers/results_display.h"

#include "common/core/text_rules.h"
#include "common/lottery/ticket_draw.h"

#include <algorithm>

namespace vintrale {

ResultsDisplay::ResultsDisplay(WindowLayer& window, const CharFormats& formats,
                               RandomSource& random)
    : window_(window), formats_(formats), random_(random) {}

std::int32_t ResultsDisplay::ticketCount() const {
    return textToInteger(window_.editText(EditBox::count));
}

void ResultsDisplay::refreshResults(std::int32_t count) {
    writeTickets(window_, std::min(count, maxTickets), formats_, random_);
}

void writeTickets(WindowLayer& window, std::int32_t count, const CharFormats& formats,
                  RandomSource& random) {
    // One edit: the box lays out and repaints once, after the last ticket, instead of after
    // every piece. It begins emptied, which also drops whatever the player typed or selected:
    // the insertion point rests at the start, and every piece lands there and moves it on.
    window.replaceResults([&](ResultsEdit& edit) {
        // Found once per refresh, so no piece compares formats.
        const int red = edit.formatIndex(*formats.redFormat);
        const int blue = edit.formatIndex(*formats.blueFormat);
        for (std::int32_t ticket = 0; ticket < count; ++ticket) {
            const RedPart redPart = drawRedPart(random);
            edit.append(redPart.textView(), red);
            // Drawn only now, after the red text is in the box, as the draw order requires.
            const BluePart bluePart = drawBlueNumber(random);
            edit.append(bluePart.textView(), blue);
        }
    });
}

} // namespace vintrale
