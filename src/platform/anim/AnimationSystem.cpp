#include "platform/anim/AnimationSystem.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"

namespace nl {

void AnimationSystem::add(Animator& animator) {
    Ref<Animator> ref(&animator);
    // A second entry would advance the animator twice in a frame.
    if (std::find(animators_.begin(), animators_.end(), ref) == animators_.end())
        animators_.push_back(ref);
}

void AnimationSystem::remove(Animator& animator) {
    std::erase_if(animators_, [&](const Ref<Animator>& r) { return r.get() == &animator; });
}

void AnimationSystem::frame(float dt) {
    std::erase_if(animators_, [](const Ref<Animator>& r) { return !r; });
    float real = engine().time().realFrameTime();
    // Events may enable, disable or destroy animators: walk a copy, kept from frame to frame so
    // that the walk allocates nothing.
    walking_.assign(animators_.begin(), animators_.end());
    for (auto& ref : walking_) {
        Animator* a = ref.get();
        if (!a || !a->activeAndEnabled() || a->isDestroyed()) continue;
        a->advance(a->updateMode() == AnimatorUpdateMode::Real ? real : dt);
    }
    walking_.clear();
}

}  // namespace nl
