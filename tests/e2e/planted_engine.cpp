// A library that leaves a marker file the moment it is loaded, before any function of it is
// called: the stand-in for one that someone else put where the program looks for its engine, or
// under the name of a library the program needs where the dynamic loader might look. The marker
// shows whether its code ran at all.
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

__attribute__((constructor)) void leaveMarker() {
    const char* marker = std::getenv("VINTRALE_PLANTED_MARKER");
    if (marker == nullptr) {
        return;
    }
    const int fd = ::open(marker, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0) {
        ::close(fd);
    }
}

} // namespace

// Enough of the engine's face for the program to start with it: it accepts the skin and draws
// nothing.
extern "C" __attribute__((visibility("default"))) int
SkinH_AttachRes(const unsigned char* /*data*/, int /*size*/, const char* /*password*/, int /*a*/,
                int /*b*/, int /*c*/) {
    return 0;
}
