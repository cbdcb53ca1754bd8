#pragma once

#include <string>
#include <string_view>

namespace vintrale {

// What a failed step was about. Each is a log of its own on every system, so a player asked for
// the reasons of a start that ends with the skin's error box can switch on just those.
enum class ReasonTopic {
    files, // the skin engine's file written or replaced beside the program
    start, // the working folder, the main window
    skin,  // the engine looked for, compared, loaded and bound
    shell, // an address handed to the desktop
};

// The topic's name as the logs show it, "vintrale.skin".
std::string_view reasonTopicName(ReasonTopic topic);

// Where the program notes why a step failed that it either goes on without or ends with a box
// that cannot say more. Messages are UTF-8, one reason each. Nobody sees them unless they ask:
// each front end writes them the way its own system's tools read such lines.
class ReasonSink {
public:
    virtual ~ReasonSink() = default;
    virtual void note(ReasonTopic topic, std::string_view message) = 0;
};

// A reason as one line of text, "vintrale.skin: message\n": a message's own line breaks and other
// control characters (a system's error text ends in "\r\n") are spaces, trailing ones dropped,
// so a reader that takes lines never splits a reason or runs two together.
std::string reasonLine(ReasonTopic topic, std::string_view message);

} // namespace vintrale
