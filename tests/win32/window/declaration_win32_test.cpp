/*
 * Checks two pure helpers against what Windows itself does: scaling a length from 96 dpi to
 * another dpi, compared with MulDiv over every length from -400 to 400 at seven dpis, and
 * splitting an executable's path into directory, name, working folder and program location.
 */
#include "common/window/window_declaration.h"
#include "win32/app/program_location.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace vintrale::win32 {
namespace {

// Lengths at another dpi round as MulDiv does, halves away from zero, so the window's sizes agree
// with what Windows computes from the same numbers.
TEST(WindowDeclaration, LengthsScaleFrom96DpiAsMulDivRounds) {
    for (const int dpi : {96, 120, 144, 168, 192, 240, 288}) {
        // Negative lengths are included so that halves below zero are compared too: at 120 dpi, 2
        // gives 2.5 and rounds to 3, and -2 rounds to -3.
        for (int length = -400; length <= 400; ++length) {
            // ASSERT stops at the first mismatch, so one wrong rounding does not repeat across
            // hundreds of lengths.
            ASSERT_EQ(atDpi(length, dpi), MulDiv(length, dpi, 96)) << length << " at " << dpi;
        }
    }
}

TEST(ProgramLocation, SplitsAtTheLastBackslash) {
    struct Case {
        const wchar_t* path;
        const wchar_t* directory;
        const wchar_t* name;
        bool hasDirectory;
        const wchar_t* workingFolder;
    };
    // A drive alone keeps its backslash in the working folder ("C:" becomes "C:\"), because "C:"
    // by itself names that drive's current folder; a bare name or an empty path has no directory
    // at all.
    const Case cases[] = {
        {L"C:\\Games\\Vintrale\\vintrale.exe", L"C:\\Games\\Vintrale", L"vintrale.exe", true,
         L"C:\\Games\\Vintrale"},
        {L"C:\\vintrale.exe", L"C:", L"vintrale.exe", true, L"C:\\"},
        {L"\\\\server\\share\\v.exe", L"\\\\server\\share", L"v.exe", true, L"\\\\server\\share"},
        {L"D:\\彩票\\算号.exe", L"D:\\彩票", L"算号.exe", true, L"D:\\彩票"},
        {L"vintrale.exe", L"", L"vintrale.exe", false, L""},
        {L"", L"", L"", false, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.path)));
        const PathParts parts = splitExecutablePath(c.path);
        EXPECT_EQ(parts.directory, c.directory);
        EXPECT_EQ(parts.name, c.name);
        EXPECT_EQ(parts.hasDirectory, c.hasDirectory);
        EXPECT_EQ(workingFolderOf(parts), c.workingFolder);
    }
    // The wide parts come back as narrow strings, and a path without a directory gives an empty
    // optional rather than an empty string.
    const ProgramLocation location = programLocationOf(splitExecutablePath(L"D:\\彩票\\算号.exe"));
    EXPECT_EQ(location.directory, std::optional<std::string>("D:\\彩票"));
    EXPECT_EQ(location.executableName, "算号.exe");
    EXPECT_FALSE(programLocationOf(splitExecutablePath(L"v.exe")).directory.has_value());
}

} // namespace
} // namespace vintrale::win32
