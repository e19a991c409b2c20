#pragma once
#include <vector>

#include "platform/anim/AnimationLibrary.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"

namespace nl {

class Animator;

// Moves every active animator on once a frame, after the timed routines and before the
// late-frame hooks: scaled ones by the frame's scaled time, real ones by its real time.
class AnimationSystem : public EngineSystem {
public:
    void frame(float dt) override;

    AnimationLibrary& library() { return library_; }
    void add(Animator& animator);
    void remove(Animator& animator);

private:
    AnimationLibrary library_;
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<Animator>> walking_;
};

}  // namespace nl
