#pragma once

#include <string>

namespace vintrale::qt {

// Qt ends a start that finds no usable display (none named, one that cannot be reached, a
// platform plugin that cannot start) with a fatal message and an abort: a core dump, status 134,
// and on the terminal several lines about platform plugins, as if the installation were broken.
// While one of these lives (around the making of the application object), Qt's messages are held
// back: a fatal one ends the process with one line on stderr saying that there is no display to
// show the window on, and status 1, before anything of the program has run. Otherwise release()
// (or the destructor) passes the held messages on as they came.
class DisplayWatch {
public:
    explicit DisplayWatch(std::string programName);
    ~DisplayWatch();
    DisplayWatch(const DisplayWatch&) = delete;
    DisplayWatch& operator=(const DisplayWatch&) = delete;

    void release();

private:
    bool watching_ = true;
};

} // namespace vintrale::qt
