// The reasons as a player's tools read them: this test is the debugger of a process that notes
// them, and takes each OutputDebugStringW call as the system hands it to a debugger.

#include "tests/win32/system/debug_output_cases.h"
#include "tests/win32/window_support/test_files.h"
#include "win32/system/wide_text.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <windows.h>

namespace vintrale::win32 {
namespace {

struct Debugged {
    std::vector<std::string> strings; // one per call, as the debugger reads it
    DWORD exitCode = STILL_ACTIVE;
};

// The debug strings of a process until it ends. A debugger may be handed either form: Wine
// hands the ANSI one, Windows the one the debugger asks for; both are the line in ASCII here.
std::string debugString(HANDLE process, const OUTPUT_DEBUG_STRING_INFO& info) {
    const std::size_t units = info.nDebugStringLength;
    SIZE_T read = 0;
    if (info.fUnicode != 0) {
        std::wstring text(units, L'\0');
        ReadProcessMemory(process, info.lpDebugStringData, text.data(), units * sizeof(wchar_t),
                          &read);
        text.resize(read / sizeof(wchar_t));
        return utf8Text(text.substr(0, text.find(L'\0')));
    }
    std::string text(units, '\0');
    ReadProcessMemory(process, info.lpDebugStringData, text.data(), units, &read);
    text.resize(read);
    return text.substr(0, text.find('\0'));
}

Debugged debug(std::wstring command) {
    Debugged debugged;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, DEBUG_ONLY_THIS_PROCESS,
                       nullptr, nullptr, &startup, &process) == 0) {
        ADD_FAILURE() << "not started: " << GetLastError();
        return debugged;
    }
    for (bool ended = false; !ended;) {
        DEBUG_EVENT event{};
        if (WaitForDebugEvent(&event, 30000) == 0) {
            ADD_FAILURE() << "no debug event for 30 s";
            TerminateProcess(process.hProcess, 1);
            break;
        }
        DWORD answer = DBG_CONTINUE;
        switch (event.dwDebugEventCode) {
        case OUTPUT_DEBUG_STRING_EVENT:
            debugged.strings.push_back(debugString(process.hProcess, event.u.DebugString));
            break;
        case CREATE_PROCESS_DEBUG_EVENT:
            CloseHandle(event.u.CreateProcessInfo.hFile);
            break;
        case LOAD_DLL_DEBUG_EVENT:
            CloseHandle(event.u.LoadDll.hFile);
            break;
        case EXCEPTION_DEBUG_EVENT:
            // The loader's breakpoint is ours to pass; any other exception is the process's own.
            if (event.u.Exception.ExceptionRecord.ExceptionCode != EXCEPTION_BREAKPOINT) {
                answer = DBG_EXCEPTION_NOT_HANDLED;
            }
            break;
        case EXIT_PROCESS_DEBUG_EVENT:
            debugged.exitCode = event.u.ExitProcess.dwExitCode;
            ended = true;
            break;
        default:
            break;
        }
        ContinueDebugEvent(event.dwProcessId, event.dwThreadId, answer);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return debugged;
}

// Each reason is one call of one whole line, in the order noted, under its topic; a failed file
// step of a system layer made as the program makes it comes out the same way, with the number
// the system gave; and noting leaves the last error as it was.
TEST(DebugOutputReasons, EachReasonIsOneDebugStringOfOneLine) {
    const std::string folder = testing::freshTemporaryFolder("vintrale-reasons");
    ASSERT_FALSE(folder.empty());
    const std::string missing = joinPath(joinPath(folder, "missing"), "SkinH_EL.dll");
    const Debugged debugged =
        debug(L"\"" + wideText(testing::besideThisProgram("win32_debug_output_noter.exe")) +
              L"\" \"" + wideText(missing) + L"\"");
    RemoveDirectoryW(wideText(folder).c_str());

    EXPECT_EQ(debugged.exitCode, 0u) << "noting changed the last error";
    const std::size_t cases = std::size(vintrale::testing::debugOutputCases);
    ASSERT_EQ(debugged.strings.size(), cases + 1) << ::testing::PrintToString(debugged.strings);
    for (std::size_t i = 0; i < cases; ++i) {
        EXPECT_EQ(debugged.strings[i], vintrale::testing::debugOutputCases[i].read);
    }
    const std::string& fileStep = debugged.strings.back();
    EXPECT_TRUE(fileStep.starts_with("vintrale.files: not written: " + missing + " - error 3"))
        << fileStep;
    EXPECT_TRUE(fileStep.ends_with("\n")) << fileStep;
    EXPECT_EQ(fileStep.find_first_of("\r\n"), fileStep.size() - 1) << fileStep;
}

} // namespace
} // namespace vintrale::win32
