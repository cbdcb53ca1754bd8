#pragma once

#include "common/core/reason_sink.h"

#include <string_view>

namespace vintrale::testing {

// What the noter notes, and the string a debugger of it reads for each.
struct DebugOutputCase {
    ReasonTopic topic;
    std::string_view message;
    std::string_view read;
};

inline constexpr DebugOutputCase debugOutputCases[] = {
    {ReasonTopic::skin, "a file that is not the carried engine passed over in C:\\Games\\Vintrale",
     "vintrale.skin: a file that is not the carried engine passed over in C:\\Games\\Vintrale\n"},
    {ReasonTopic::start,
     "the main window could not be made: CreateWindowExW failed - error 1407: Cannot find "
     "window class.\r\n",
     "vintrale.start: the main window could not be made: CreateWindowExW failed - error 1407: "
     "Cannot find window class.\n"},
};

} // namespace vintrale::testing
