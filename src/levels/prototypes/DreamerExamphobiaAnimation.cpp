/*
 * Counts the calls to UpdateAnimation and passes the running total to the animator's "Happiness"
 * parameter.
 */
#include "levels/prototypes/DreamerExamphobiaAnimation.h"

#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

namespace nl {

NL_COMPONENT(DreamerExamphobiaAnimation);

void DreamerExamphobiaAnimation::describe(Describe<DreamerExamphobiaAnimation>& d) {
    d.op("UpdateAnimation", &DreamerExamphobiaAnimation::UpdateAnimation);
}

void DreamerExamphobiaAnimation::onFirstFrame() {
    // Restarts the count, so steps made before the first frame do not carry over.
    happiness = 0;
    animator = getComponent<Animator>();
}

void DreamerExamphobiaAnimation::UpdateAnimation() {
    happiness += 1;
    Log::info("[DreamerExamphobiaAnimation] Happiness increased" + std::to_string(happiness));
    // Sends the total, not the step: the third call sets 3.
    if (Animator* a = animator.get()) a->setInteger("Happiness", happiness);
}

}  // namespace nl
