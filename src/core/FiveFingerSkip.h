#pragma once

namespace nl {

class Engine;

// The developer's scene skip: five fingers held on the screen load the next scene of the build
// order, every frame they stay down, and silence the background music. The game manager runs it
// from its frame hook; it works in developer mode only.
class FiveFingerSkip {
public:
    static constexpr int kFingers = 5;

    // True when it asked for the next scene.
    static bool Check(Engine& engine);
};

}  // namespace nl
