#include "common/handlers/copy_and_trend.h"

#include "common/core/text_rules.h"
#include "common/handlers/reason_texts.h"

namespace vintrale {

void onCopyClicked(const RunState& runState, const WindowLayer& window, SystemLayer& system) {
    // A run refills the box on every tick, so nothing would be copied that the player could
    // still see; this comes before the empty test, so a run with an empty box warns too.
    if (!runState.isIdle) {
        system.showMessageBox("请先停止算号", "警告", MessageStyle::warning);
        return;
    }
    const std::string text = window.resultsText();
    // The same exact comparison as every other emptiness test of the program.
    if (compareText(text, {}) == 0) {
        system.showMessageBox("号码区没有数据，无法复制", "提示", MessageStyle::information);
        return;
    }
    if (system.putClipboardText(text)) {
        system.showMessageBox("复制成功！", "恭喜！", MessageStyle::information);
    } else {
        system.showMessageBox("复制没有成功！", "对不起！", MessageStyle::information);
    }
}

void onTrendClicked(SystemLayer& system) {
    // Whether a browser really shows the page cannot be known here, so the player is told
    // nothing; a desktop that refused the request outright is noted for whoever asks why
    // nothing opened.
    if (!system.openWithShell("open", trendPageAddress, "explorer ")) {
        system.reasons().note(ReasonTopic::shell, why::addressNotTaken(trendPageAddress));
    }
}

} // namespace vintrale
