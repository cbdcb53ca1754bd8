// The skin engine: a library that the program carries, writes beside itself and loads by name.
// Its one entry point takes skin data (the header, then the same style sheet the Linux engine
// applies) and skins the calling thread's windows with the look the sheet describes.

#include "common/skin_format/skin_format.h"
#include "common/skin_format/skin_look.h"
#include "win32/skin_engine/window_skinner.h"

#include <windows.h>

namespace vintrale::win32 {

namespace {

SkinStatus attachSkin(const unsigned char* data, int size, const char* password) {
    const SkinSheet skin = readSkinData(data, size, password);
    if (skin.status != SkinStatus::attached) {
        return skin.status;
    }
    const DWORD skinned = WindowSkinner::skinnedThread();
    if (skinned != 0 && skinned != GetCurrentThreadId()) {
        return SkinStatus::wrongThread;
    }
    // The look is read from the sheet here: nothing of the caller's buffer is kept.
    if (!WindowSkinner::attach(readSkinLook(skin.styleSheet))) {
        // Without the hook on the thread's windows there is nothing the skin can reach.
        return SkinStatus::noApplication;
    }
    return SkinStatus::attached;
}

} // namespace
} // namespace vintrale::win32

// The last three arguments are part of the entry point's fixed shape; this engine needs none of
// them and accepts any value. Exported by the module definition, under its plain name.
extern "C" int WINAPI SkinH_AttachRes(const unsigned char* data, int size, const char* password,
                                      int /*unused*/, int /*unused*/, int /*unused*/) {
    return static_cast<int>(vintrale::win32::attachSkin(data, size, password));
}

extern "C" BOOL WINAPI DllMain(HINSTANCE /*module*/, DWORD reason, LPVOID reserved) {
    // Unloaded while the process goes on: our window procedures and the hook must not outlive
    // the code they point into. At process end nothing runs any more, and nothing is let go.
    if (reason == DLL_PROCESS_DETACH && reserved == nullptr) {
        vintrale::win32::WindowSkinner::detach();
    }
    return TRUE;
}
