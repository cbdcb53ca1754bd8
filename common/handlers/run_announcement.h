#pragma once

#include <string>
#include <string_view>

namespace vintrale {

// The most tickets a finished run reads out: a purchase is rarely more, and a screen reader
// that went on through thousands of lines would hold the player until it is silenced. The rest
// stay in the results box, where reading line by line finds them.
inline constexpr int announcedTicketLines = 5;

// What a screen reader says when a run ends, made from the results box's text ("\n" line
// breaks): the number of tickets, then the first of them, one a line.
std::string runEndAnnouncement(std::string_view resultsText);

} // namespace vintrale
