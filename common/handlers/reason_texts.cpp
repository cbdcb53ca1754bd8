/*
 * Builds each failure reason by joining fixed wording with the folder, path, call or cause it is
 * given, unchanged, so a reason reads the same whichever front end notes it.
 */
#include "common/handlers/reason_texts.h"

#include "common/handlers/system_layer.h"

namespace vintrale::why {

namespace {

// A fresh string holding head followed by tail; nesting two calls joins three pieces.
std::string joined(std::string_view head, std::string_view tail) {
    std::string text(head);
    text += tail;
    return text;
}

} // namespace

// With cause "disk full", what "not written: p" becomes "not written: p - disk full"; with an
// empty cause it stays "not written: p".
std::string because(std::string_view what, std::string_view cause) {
    return cause.empty() ? std::string(what) : joined(what, joined(" - ", cause));
}

std::string noEngineToTrustIn(std::string_view folder) {
    return joined("no engine to trust in ", folder);
}

std::string notTheCarriedEngine(std::string_view folder) {
    return joined("a file that is not the carried engine passed over in ", folder);
}

std::string damagedEngine(std::string_view folder) {
    return joined("a damaged engine passed over in ", folder);
}

std::string engineNotLoaded(std::string_view cause) {
    return joined("not loaded: ", cause);
}

std::string engineWithoutEntryPoint() {
    return joined("the engine has no ", attachResName);
}

std::string nothingCarried() {
    return "the program carries no engine: none is written, and none can be bound";
}

std::string mayNotPutEngineInto(std::string_view folder) {
    // The inner join puts the folder before the colon: folder F gives "no engine put into F: the
    // program may not put one there".
    return joined("no engine put into ", joined(folder, ": the program may not put one there"));
}

std::string programFolderUnknown() {
    return "the program's folder is unknown: no engine put anywhere, the library folders alone "
           "looked in";
}

std::string notWritten(std::string_view path, std::string_view cause) {
    return because(joined("not written: ", path), cause);
}

std::string notOursToReplace(std::string_view path) {
    return joined("not replaced, not ours to replace: ", path);
}

std::string notReplaced(std::string_view path, std::string_view cause) {
    return because(joined("not replaced: ", path), cause);
}

std::string staysInWorkingFolder(std::string_view folder, std::string_view cause) {
    return because(joined("stays in its working folder, not ", folder), cause);
}

std::string mainWindowNotMade(std::string_view call, std::string_view cause) {
    // Call C with cause X reads "the main window could not be made: C failed - X".
    return because(joined("the main window could not be made: ", joined(call, " failed")), cause);
}

std::string addressNotTaken(std::string_view address) {
    return joined("the desktop did not take the address ", address);
}

} // namespace vintrale::why
