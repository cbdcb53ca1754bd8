#include "win32/system/clipboard.h"

#include "win32/system/holders.h"
#include "win32/system/wide_text.h"

#include <cstring>
#include <windows.h>

namespace vintrale::win32 {

namespace {

// Another program (a clipboard manager, most often) holds the clipboard open only briefly.
constexpr int openAttempts = 20;
constexpr DWORD openRetryMs = 10;

// The clipboard's owner while the text is handed over. A clipboard opened without a window has
// no owner after EmptyClipboard, and SetClipboardData may then fail; the text outlives the
// window, which is only needed for the hand-over.
OwnedWindow clipboardOwner() {
    return OwnedWindow(CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                       GetModuleHandleW(nullptr), nullptr));
}

bool openClipboard(HWND owner) {
    for (int attempt = 0; attempt < openAttempts; ++attempt) {
        if (OpenClipboard(owner) != FALSE) {
            return true;
        }
        Sleep(openRetryMs);
    }
    return false;
}

class OpenClipboardScope {
public:
    explicit OpenClipboardScope(HWND owner) : open_(openClipboard(owner)) {}
    ~OpenClipboardScope() {
        if (open_) {
            CloseClipboard();
        }
    }
    OpenClipboardScope(const OpenClipboardScope&) = delete;
    OpenClipboardScope& operator=(const OpenClipboardScope&) = delete;
    bool isOpen() const { return open_; }

private:
    bool open_;
};

// Reads CF_UNICODETEXT of the open clipboard, up to its terminating zero and never beyond the
// block, whatever another program put there.
std::optional<std::wstring> openClipboardText() {
    HANDLE block = GetClipboardData(CF_UNICODETEXT);
    if (block == nullptr) {
        return std::nullopt;
    }
    const auto* text = static_cast<const wchar_t*>(GlobalLock(block));
    if (text == nullptr) {
        return std::nullopt;
    }
    const std::size_t capacity = GlobalSize(block) / sizeof(wchar_t);
    std::size_t length = 0;
    while (length < capacity && text[length] != L'\0') {
        ++length;
    }
    std::wstring copy(text, length);
    GlobalUnlock(block);
    return copy;
}

GlobalMemory textBlock(const std::wstring& text) {
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    GlobalMemory block(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes));
    void* memory = block ? GlobalLock(block.get()) : nullptr;
    if (memory == nullptr) {
        return {};
    }
    std::memcpy(memory, text.c_str(), bytes);
    GlobalUnlock(block.get());
    return block;
}

} // namespace

bool putClipboardText(std::string_view utf8) {
    return putClipboardText(std::wstring_view(wideText(utf8)));
}

bool putClipboardText(std::wstring_view text) {
    const std::wstring withBreaks = windowsLineBreaks(text);
    const OwnedWindow owner = clipboardOwner();
    const OpenClipboardScope clipboard(owner.get());
    if (!clipboard.isOpen()) {
        return false;
    }
    if (EmptyClipboard() == FALSE) {
        return false;
    }
    GlobalMemory block = textBlock(withBreaks);
    if (!block || SetClipboardData(CF_UNICODETEXT, block.get()) == nullptr) {
        return false; // a block not taken is still ours, and freed
    }
    block.release(); // the clipboard's from here
    // The clipboard converts to the other text formats itself, on demand; what it hands out as
    // Unicode text must be exactly ours.
    return openClipboardText() == withBreaks;
}

std::optional<std::wstring> clipboardText() {
    const OpenClipboardScope clipboard(nullptr);
    if (!clipboard.isOpen()) {
        return std::nullopt;
    }
    return openClipboardText();
}

} // namespace vintrale::win32
