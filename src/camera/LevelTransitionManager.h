#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// Runs the glide from the last picture of the previous scene into this one. Cameras and some
// levels hold still while it is transitioning. For now only what they read is here: the glide
// itself comes with the scene-to-scene transition.
class LevelTransitionManager : public Behaviour {
public:
    static LevelTransitionManager* Instance() { return instance.get(); }

    bool Transitioning() const { return transitioning_; }

    static void describe(Describe<LevelTransitionManager>&) {}

    void onCreate() override { instance = this; }
    void onDestroy() override {
        if (instance.get() == this) instance.reset();
    }

protected:
    bool transitioning_ = true;

private:
    static Ref<LevelTransitionManager> instance;
};

}  // namespace nl
