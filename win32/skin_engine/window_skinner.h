#pragma once

#include "common/skin_format/skin_look.h"

#include <windows.h>

namespace vintrale::win32 {

// Skins the windows of one thread: those it has and, through a hook, those it makes later.
// Windows and the parents of controls get the background, group boxes become cards, push
// buttons flat blue ones, edit boxes a flat frame; labels and check boxes take the colour of
// what lies under them. Every other window (the results box, say) is left to itself.
class WindowSkinner {
public:
    // Starts skinning the calling thread's windows with the look; false when the hook for later
    // windows cannot be set. A second call changes the look in place.
    static bool attach(const SkinLook& look);
    // Which thread is skinned, or 0.
    static DWORD skinnedThread();
    // Lets every window go and drops the hook: the library is about to be unloaded.
    static void detach();
};

} // namespace vintrale::win32
