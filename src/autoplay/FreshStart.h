#pragma once

namespace nl {

class Engine;

// A soak run's way round to a first start again without leaving the program: the progress the
// pilot made is forgotten as a new install would have none of it. Only for a run that began with
// nothing saved, so that no player's own progress is ever touched.
class FreshStart {
public:
    // True when none of the game's save files exists.
    static bool nothingSaved();
    // Takes down every object, the ones kept across scene loads too; the next frame's `finish`
    // then removes what they saved and opens the first scene.
    void begin(Engine& engine);
    bool pending() const { return pending_; }
    void finish(Engine& engine);
    // What the levels keep for the whole program (checkpoints, waves, collected pieces), set as a
    // new program starts it.
    static void forgetLevelProgress();

private:
    bool pending_ = false;
};

}  // namespace nl
