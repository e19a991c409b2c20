#pragma once
#include <functional>
#include <memory>

namespace nl {

class Input;

// Something that plays in the user's place (`--autoplay`): before each frame it looks at the game
// and feeds the input as a hand on the device would, with tilt readings and taps. The engine
// knows nothing of the game's scenes; the game installs the pilot that does.
class InputPilot {
public:
    virtual ~InputPilot() = default;
    virtual void beforeFrame(Input& input) = 0;
    // The input it feeds is being recorded: from now on it must do nothing else to the run, since
    // a replay can play the input again and nothing more.
    virtual void beingRecorded() {}

    // The game's pilot, installed by the game at start-up (empty in an engine-only build).
    static std::function<std::unique_ptr<InputPilot>()>& autoplay();
};

}  // namespace nl
