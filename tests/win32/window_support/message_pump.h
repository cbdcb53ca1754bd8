#pragma once

#include <chrono>
#include <functional>
#include <vector>
#include <windows.h>

namespace vintrale::win32::testing {

// Runs every message waiting now. A quit request, which a destroyed main window posts, is taken
// and its status kept, so the next test starts with an empty queue.
inline int pumpMessages() {
    int quitStatus = -1;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) {
        if (message.message == WM_QUIT) {
            quitStatus = static_cast<int>(message.wParam);
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return quitStatus;
}

// Runs messages until the condition holds, or gives up after a generous time; the result says
// whether it came to hold. Tests wait for the state they need, never for a fixed time: the limit
// only keeps a broken case from hanging, and a loaded machine (Wine starting its desktop beside
// other builds) has been seen to need more than 20 s.
inline bool pumpUntil(const std::function<bool()>& condition,
                      std::chrono::milliseconds most = std::chrono::seconds(90)) {
    const auto deadline = std::chrono::steady_clock::now() + most;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        pumpMessages();
    }
    return true;
}

// Holds keys down for this thread, as GetKeyState reads them, for as long as it lives.
class HeldKeys {
public:
    explicit HeldKeys(const std::vector<int>& keys) {
        GetKeyboardState(saved_);
        BYTE state[256];
        GetKeyboardState(state);
        for (const int key : keys) {
            state[key] = 0x80;
        }
        SetKeyboardState(state);
    }
    ~HeldKeys() { SetKeyboardState(saved_); }
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;

private:
    BYTE saved_[256];
};

} // namespace vintrale::win32::testing
