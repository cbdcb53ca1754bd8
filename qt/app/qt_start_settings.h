#pragma once

namespace vintrale::qt {

// A setting Qt reads from the environment once, while the application object is made, chosen
// for a program whose work is a small repaint ten times a second: QT_XCB_NO_MITSHM, so that on X11
// repaints are sent in the request instead of through an image shared with the server. A shared
// image the server may still be reading must not be painted again, so every repaint of the same
// place would first wait for a round trip to the server, and the wake-ups it brings; a few rows
// of tickets cost less to send than that wait. Other platforms do not read it.
//
// A value the user set stays as the user set it. What is set here is taken away again by
// restore(), once Qt has read it, so that nothing the program starts (the browser) inherits it.
class QtStartSettings {
public:
    QtStartSettings();
    ~QtStartSettings();
    QtStartSettings(const QtStartSettings&) = delete;
    QtStartSettings& operator=(const QtStartSettings&) = delete;

    void restore();

private:
    bool setHere_ = false;
};

} // namespace vintrale::qt
