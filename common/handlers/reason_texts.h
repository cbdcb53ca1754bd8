#pragma once

#include <string>
#include <string_view>

namespace vintrale::why {

// The words both programs note a failed step in, so a reason reads the same from either. A cause
// is what the system said: strerror on Linux, GetLastError's number and text on Windows.

// "what - cause", or what alone when the system said nothing.
std::string because(std::string_view what, std::string_view cause);

// The skin engine (ReasonTopic::skin).
std::string noEngineToTrustIn(std::string_view folder);
std::string notTheCarriedEngine(std::string_view folder);
std::string damagedEngine(std::string_view folder);
std::string engineNotLoaded(std::string_view cause);
std::string engineWithoutEntryPoint();
std::string nothingCarried();
std::string mayNotPutEngineInto(std::string_view folder);
std::string programFolderUnknown();

// The engine's file (ReasonTopic::files).
std::string notWritten(std::string_view path, std::string_view cause);
std::string notOursToReplace(std::string_view path);
std::string notReplaced(std::string_view path, std::string_view cause);

// The start (ReasonTopic::start).
std::string staysInWorkingFolder(std::string_view folder, std::string_view cause);
std::string mainWindowNotMade(std::string_view call, std::string_view cause);

// The desktop (ReasonTopic::shell).
std::string addressNotTaken(std::string_view address);

} // namespace vintrale::why
