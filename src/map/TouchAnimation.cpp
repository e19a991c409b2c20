/*
 * Starts the reaction animation on the player's touch and offers LoadNextLevel() as a named
 * operation, so that it can be triggered from outside the code.
 */
#include "map/TouchAnimation.h"

#include "core/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider.h"

namespace nl {

NL_COMPONENT(TouchAnimation);

void TouchAnimation::describe(Describe<TouchAnimation>& d) {
    NL_FIELD(d, animator);
    d.op("LoadNextLevel", &TouchAnimation::LoadNextLevel);
}

void TouchAnimation::onFirstFrame() {
    // Replaces whatever animator was assigned before with the one on this object.
    animator = getComponent<Animator>();
}

void TouchAnimation::onTriggerEnter(Collider& other) {
    if (other.object().tag() != "Player") return;
    // Nothing here sets the flag back, so further touches change nothing.
    if (Animator* a = animator.get()) a->setBool("React", true);
}

void TouchAnimation::LoadNextLevel() {
    if (GameManager* gm = GameManager::ins.get()) gm->LoadNextLevel(false);
}

}  // namespace nl
