#pragma once

namespace nl {

// The desktop's sound device: opened with the sound library's complaints kept off the terminal.
class DesktopAudio {
public:
    // Opens the device now, for the first engine that plays a sound: a run that also starts its
    // graphics driver on another thread opens it first, since both load libraries and the
    // loader lets only one do that at a time.
    static void openEarly();
};

}  // namespace nl
