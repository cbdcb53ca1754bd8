#include "win32/system/message_box.h"

#include "win32/system/wide_text.h"

#include <commctrl.h>

namespace vintrale::win32 {

UINT messageBoxFlags(MessageStyle style) {
    switch (style) {
    case MessageStyle::error:
        return MB_OK | MB_ICONHAND | MB_TASKMODAL;
    case MessageStyle::warning:
        return MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL;
    case MessageStyle::information:
        return MB_OK | MB_ICONASTERISK | MB_TASKMODAL;
    case MessageStyle::askYesNo:
        return MB_YESNO | MB_ICONASTERISK | MB_TASKMODAL;
    }
    return MB_OK | MB_TASKMODAL;
}

MessageAnswer messageAnswerOf(MessageStyle style, int messageBoxResult) {
    if (style == MessageStyle::askYesNo) {
        return messageBoxResult == IDYES ? MessageAnswer::yes : MessageAnswer::no;
    }
    return MessageAnswer::ok;
}

namespace {

bool isDialog(HWND window) {
    wchar_t name[8] = {};
    GetClassNameW(window, name, 8);
    return lstrcmpW(name, L"#32770") == 0;
}

// A question has to be answered with one of its buttons. Windows itself ignores Esc and the
// close button on a Yes/No box, but not every system that runs the program does (Wine ends it
// as cancelled), and an answer that is not Yes to the close question would end the program.
LRESULT CALLBACK questionProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR id, DWORD_PTR /*data*/) {
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        return 0;
    }
    if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_CLOSE) {
        return 0;
    }
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(box, &questionProcedure, id);
    }
    return DefSubclassProc(box, message, wParam, lParam);
}

// Whether the box now waiting on this thread is the question. Set for the length of one box;
// a box opened behind it (a tick of the run goes on) restores it when it ends.
thread_local bool waitingForAnswer = false;

// The system writes the buttons in its own language; every text of the program is Chinese,
// the buttons' too. Their keys stay: Y and N answer the question, Enter the default button.
LRESULT CALLBACK chineseButtons(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        HWND box = reinterpret_cast<HWND>(wParam);
        if (isDialog(box)) {
            const struct {
                int id;
                const wchar_t* text;
            } buttons[] = {{IDOK, L"确定"}, {IDYES, L"是(&Y)"}, {IDNO, L"否(&N)"}};
            for (const auto& button : buttons) {
                if (HWND item = GetDlgItem(box, button.id)) {
                    SetWindowTextW(item, button.text);
                }
            }
            if (waitingForAnswer) {
                SetWindowSubclass(box, &questionProcedure, 1, 0); // once: the same id replaces
            }
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Watches the calling thread's windows while one box waits for its answer; the box is told from
// others by its class, and whether it is the question by what was asked.
class ButtonTextHook {
public:
    explicit ButtonTextHook(MessageStyle style)
        : hook_(SetWindowsHookExW(WH_CBT, &chineseButtons, nullptr, GetCurrentThreadId())),
          outerWaitingForAnswer_(waitingForAnswer) {
        waitingForAnswer = style == MessageStyle::askYesNo;
    }
    ~ButtonTextHook() {
        waitingForAnswer = outerWaitingForAnswer_;
        if (hook_ != nullptr) {
            UnhookWindowsHookEx(hook_);
        }
    }
    ButtonTextHook(const ButtonTextHook&) = delete;
    ButtonTextHook& operator=(const ButtonTextHook&) = delete;

private:
    HHOOK hook_;
    bool outerWaitingForAnswer_;
};

} // namespace

MessageAnswer showMessageBox(std::string_view text, std::string_view caption, MessageStyle style) {
    const ButtonTextHook chinese(style);
    const int result = MessageBoxW(nullptr, wideText(text).c_str(), wideText(caption).c_str(),
                                   messageBoxFlags(style));
    return messageAnswerOf(style, result);
}

} // namespace vintrale::win32
