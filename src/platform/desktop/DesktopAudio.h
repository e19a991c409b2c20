#pragma once

namespace nl {

// The desktop's sound device: opened with the sound library's complaints kept off the terminal.
class DesktopAudio {
public:
    // Opens the device now, for the first engine that plays a sound: a run that also starts its
    // graphics driver on another thread opens it first, since both load libraries and the
    // loader lets only one do that at a time.
    static void openEarly();
    // Sound goes to no device: for a headless run, which no one hears, and in which a sound
    // server's client would make its folders under the home folder. Call before anything plays.
    static void playToNoDevice();
};

}  // namespace nl
