#include "common/core/reason_sink.h"

#include <gtest/gtest.h>
#include <string>

namespace vintrale {
namespace {

// Readers of both logs take a reason per line: a reason must never span two, nor run into the
// next, whatever text the system handed over for its cause.
TEST(ReasonLine, IsOneLineUnderItsTopicsName) {
    struct Case {
        const char* what;
        ReasonTopic topic;
        std::string message;
        std::string expected;
    };
    const Case cases[] = {
        {"files", ReasonTopic::files, "not written: C:\\a\\SkinH_EL.dll",
         "vintrale.files: not written: C:\\a\\SkinH_EL.dll\n"},
        {"start", ReasonTopic::start, "x", "vintrale.start: x\n"},
        {"skin", ReasonTopic::skin, "x", "vintrale.skin: x\n"},
        {"shell", ReasonTopic::shell, "x", "vintrale.shell: x\n"},
        {"a system's error text ends in a line break", ReasonTopic::files,
         "not written: a - error 5: Access is denied.\r\n",
         "vintrale.files: not written: a - error 5: Access is denied.\n"},
        {"line breaks and tabs inside", ReasonTopic::skin, "not loaded:\nfirst\r\n\tsecond",
         "vintrale.skin: not loaded: first   second\n"},
        {"other controls", ReasonTopic::skin,
         std::string("a\0b\x1b\x7f"
                     "c",
                     6),
         "vintrale.skin: a b  c\n"},
        {"text beyond ASCII kept byte for byte", ReasonTopic::start,
         "stays in its working folder, not D:\\彩票\\选号 - é",
         "vintrale.start: stays in its working folder, not D:\\彩票\\选号 - é\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(reasonLine(c.topic, c.message), c.expected);
    }
}

} // namespace
} // namespace vintrale
