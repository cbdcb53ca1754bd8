/*
 * Checks runEndAnnouncement, which turns the results box text into the end-of-run message: "共N注"
 * with the line count, followed by at most the first five lines, one per line and with no trailing
 * break. The test lines are 21 bytes with their break, so five of them take 5*21 bytes, and the
 * expected text drops the last break with 5*21-1.
 */
#include "common/handlers/run_announcement.h"

#include <gtest/gtest.h>
#include <string>

namespace vintrale {
namespace {

TEST(RunAnnouncement, TellsTheCountAndAtMostFiveTickets) {
    const std::string six = "01 02 03 04 05 06+01\n"
                            "02 03 04 05 06 07+02\n"
                            "03 04 05 06 07 08+03\n"
                            "04 05 06 07 08 09+04\n"
                            "05 06 07 08 09 10+05\n"
                            "06 07 08 09 10 11+06\n";
    struct Case {
        const char* what;
        std::string box;
        std::string said;
    };
    const Case cases[] = {
        {"an empty box", "", "共0注"},
        {"one ticket", "01 02 03 04 05 06+16\n", "共1注\n01 02 03 04 05 06+16"},
        {"five, all of them", six.substr(0, 5 * 21), "共5注\n" + six.substr(0, 5 * 21 - 1)},
        {"six, the first five", six, "共6注\n" + six.substr(0, 5 * 21 - 1)},
        // What the player typed after the last break is a line too, and read as it stands.
        {"a last line without its break", "01 02 03 04 05 06+16\n12",
         "共2注\n01 02 03 04 05 06+16\n12"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runEndAnnouncement(c.box), c.said) << c.what;
    }
}

} // namespace
} // namespace vintrale
