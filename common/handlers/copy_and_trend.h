#pragma once

#include "common/core/run_state.h"
#include "common/handlers/system_layer.h"
#include "common/handlers/window_layer.h"

namespace vintrale {

// The basic trend chart of the Double Color Ball on the partner lottery site. The host is ours to
// point at whichever site we partner with; the path and query are that site's page.
inline constexpr std::string_view trendPageAddress =
    "http://trend.harnwick.com/ssqZst!ssqjbzs.jhtml?flag=jbzs";

// 按钮2: the results box's text to the clipboard, refused during a run and for an empty box;
// every outcome is reported.
void onCopyClicked(const RunState& runState, const WindowLayer& window, SystemLayer& system);

// 按钮3: the trend chart in the browser, at any time, with nothing reported.
void onTrendClicked(SystemLayer& system);

} // namespace vintrale
