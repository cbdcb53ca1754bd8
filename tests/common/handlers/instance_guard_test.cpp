/*
 * Table-driven check of anotherInstanceRunning, which decides from a process list, the program's
 * own name, its own process id and its own user id whether another copy of the program is running.
 * Each GuardCase adds entries to a small desktop list and gives the expected answer. The cases
 * show that names must match byte for byte, that the own process id is skipped wherever it
 * appears, and that only processes of the same user count; an entry whose user could not be read
 * never matches. PrintTo lets gtest print a case as its description in failure messages.
 */
#include "common/handlers/instance_guard.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vintrale {
namespace {

// The identity passed in as the calling process; me is also the user of most of the entries added
// below.
constexpr std::uint32_t ownPid = 4242;
constexpr std::uint32_t me = 1000;
constexpr std::uint32_t someoneElse = 1001;
constexpr std::uint32_t root = 0;

struct GuardCase {
    const char* description;
    std::string ownName;
    std::vector<ProcessEntry> processes;
    bool expected;
};

void PrintTo(const GuardCase& c, std::ostream* out) {
    *out << c.description;
}

class InstanceGuard : public ::testing::TestWithParam<GuardCase> {};

TEST_P(InstanceGuard, AnswersFromNameIdentifierAndUserAlone) {
    const GuardCase& c = GetParam();
    EXPECT_EQ(anotherInstanceRunning(c.processes, c.ownName, ownPid, me), c.expected)
        << c.description;
}

// The background list that every case except the empty one builds on; it holds a nameless entry
// owned by root alongside the named ones.
const std::vector<ProcessEntry> desktop{
    {1, "systemd", root},
    {2, "", root},
    {310, "Xorg", root},
    {777, "bash", me},
};

// The base is taken by value, so each case gets its own copy with the extra entries appended at
// the end.
std::vector<ProcessEntry> with(std::vector<ProcessEntry> base,
                               std::initializer_list<ProcessEntry> more) {
    base.insert(base.end(), more);
    return base;
}

// The two long-name cases share their first twenty-one bytes and differ only after them, yet they
// expect different answers, so the guard compares whole names. With an empty own name, even
// another nameless entry of the same user must not match.
INSTANTIATE_TEST_SUITE_P(
    Cases, InstanceGuard,
    ::testing::Values(
        GuardCase{"empty list", "vintrale", {}, false},
        GuardCase{"only our own entry", "vintrale", with(desktop, {{ownPid, "vintrale", me}}),
                  false},
        GuardCase{"another process of our name", "vintrale",
                  with(desktop, {{ownPid, "vintrale", me}, {900, "vintrale", me}}), true},
        GuardCase{"another one listed before ours", "vintrale",
                  with(desktop, {{17, "vintrale", me}, {ownPid, "vintrale", me}}), true},
        GuardCase{"the other one even when ours is missing", "vintrale",
                  with(desktop, {{900, "vintrale", me}}), true},
        GuardCase{"same name in another letter case", "vintrale",
                  with(desktop, {{ownPid, "vintrale", me}, {900, "Vintrale", me}}), false},
        GuardCase{"a name that only starts like ours", "vintrale",
                  with(desktop, {{900, "vintrale-2", me}, {901, "vintral", me}}), false},
        GuardCase{"a long name equal beyond fifteen bytes", "vintrale-copy-number-two",
                  with(desktop, {{900, "vintrale-copy-number-one", me}}), false},
        GuardCase{"a long name equal to ours", "vintrale-copy-number-two",
                  with(desktop, {{900, "vintrale-copy-number-two", me}}), true},
        GuardCase{"a Chinese name, byte for byte", "双色球算号",
                  with(desktop, {{ownPid, "双色球算号", me}, {900, "双色球算号", me}}), true},
        GuardCase{"no own name never matches the nameless kernel threads", "",
                  with(desktop, {{3, "", me}, {ownPid, "", me}}), false},
        // Other users' processes are out of sight, however they are named.
        GuardCase{"another user's instance", "vintrale",
                  with(desktop, {{ownPid, "vintrale", me}, {900, "vintrale", someoneElse}}), false},
        GuardCase{"the superuser's instance", "vintrale",
                  with(desktop, {{900, "vintrale", root}, {ownPid, "vintrale", me}}), false},
        GuardCase{"a process whose user could not be read", "vintrale",
                  with(desktop, {{ownPid, "vintrale", me}, {900, "vintrale", std::nullopt}}),
                  false},
        GuardCase{
            "our own earlier instance among other users' ones", "vintrale",
            with(desktop,
                 {{900, "vintrale", someoneElse}, {901, "vintrale", me}, {ownPid, "vintrale", me}}),
            true}));

} // namespace
} // namespace vintrale
