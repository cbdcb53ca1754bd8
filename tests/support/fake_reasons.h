#pragma once

#include "common/core/reason_sink.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace vintrale::testing {

struct NotedReason {
    ReasonTopic topic;
    std::string message;
    bool operator==(const NotedReason&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const NotedReason& noted) {
    return out << reasonTopicName(noted.topic) << ": " << noted.message;
}

// Keeps every reason noted, in order, for a test to look at.
class FakeReasons final : public ReasonSink {
public:
    void note(ReasonTopic topic, std::string_view message) override {
        all.push_back({topic, std::string(message)});
    }

    // Whether a reason of the topic was noted whose message holds these words.
    bool holds(ReasonTopic topic, std::string_view words) const {
        return std::ranges::any_of(all, [&](const NotedReason& reason) {
            return reason.topic == topic && reason.message.find(words) != std::string::npos;
        });
    }

    std::vector<NotedReason> all;
};

} // namespace vintrale::testing
