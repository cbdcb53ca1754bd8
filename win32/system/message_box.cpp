#include "win32/system/message_box.h"

#include "win32/system/wide_text.h"

namespace vintrale {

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

MessageAnswer showWin32MessageBox(std::string_view text, std::string_view caption,
                                  MessageStyle style) {
    const int result = MessageBoxW(nullptr, wideText(text).c_str(), wideText(caption).c_str(),
                                   messageBoxFlags(style));
    return messageAnswerOf(style, result);
}

} // namespace vintrale
