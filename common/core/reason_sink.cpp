/*
 * Names each reason topic and flattens a message into one line of text under that name.
 */
#include "common/core/reason_sink.h"

namespace vintrale {

std::string_view reasonTopicName(ReasonTopic topic) {
    switch (topic) {
    case ReasonTopic::files:
        return "vintrale.files";
    case ReasonTopic::start:
        return "vintrale.start";
    case ReasonTopic::skin:
        return "vintrale.skin";
    case ReasonTopic::shell:
        return "vintrale.shell";
    }
    // Reached only for a value outside the enum.
    return "vintrale";
}

std::string reasonLine(ReasonTopic topic, std::string_view message) {
    std::string line(reasonTopicName(topic));
    line += ": ";
    // Trimming stops here, so an empty message still gives "vintrale.skin: \n" with the
    // separator's space kept.
    const std::size_t start = line.size();
    for (const char c : message) {
        // Bytes of a UTF-8 sequence are all above 0x7F: only ASCII controls become spaces.
        const auto byte = static_cast<unsigned char>(c);
        line += byte < 0x20 || byte == 0x7F ? ' ' : c;
    }
    while (line.size() > start && line.back() == ' ') {
        line.pop_back();
    }
    line += '\n';
    return line;
}

} // namespace vintrale
