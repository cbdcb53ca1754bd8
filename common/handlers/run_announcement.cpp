/*
 * Counts every line of the results text but keeps only the first announcedTicketLines of them,
 * each placed after a line break, behind the count.
 */
#include "common/handlers/run_announcement.h"

namespace vintrale {

std::string runEndAnnouncement(std::string_view resultsText) {
    std::string spoken;
    int lines = 0;
    std::size_t lineStart = 0;
    // Text "a\nb\n" counts two lines, because the loop ends when a break is the last byte; an
    // empty text counts none.
    while (lineStart < resultsText.size()) {
        std::size_t lineEnd = resultsText.find('\n', lineStart);
        if (lineEnd == std::string_view::npos) {
            lineEnd = resultsText.size(); // a last line the player typed without a break
        }
        if (lines < announcedTicketLines) {
            spoken += '\n';
            spoken += resultsText.substr(lineStart, lineEnd - lineStart);
        }
        ++lines;
        lineStart = lineEnd + 1;
    }
    return "共" + std::to_string(lines) + "注" + spoken;
}

} // namespace vintrale
