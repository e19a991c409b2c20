/*
 * Passes the dreamer's current x to the hand as the target of its final attack, when her animation
 * calls the registered name.
 */
#include "levels/goodbad/Goodbad_lvl3_DreamerBehavior.h"

#include "levels/goodbad/CandyJarHand.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"

namespace nl {

NL_COMPONENT(Goodbad_lvl3_DreamerBehavior);

void Goodbad_lvl3_DreamerBehavior::describe(Describe<Goodbad_lvl3_DreamerBehavior>& d) {
    NL_FIELD(d, Hand);
    d.op("StartButterflyEffect", &Goodbad_lvl3_DreamerBehavior::StartButterflyEffect);
}

void Goodbad_lvl3_DreamerBehavior::StartButterflyEffect() {
    SceneObject* h = Hand.get();
    // The hand's component is one level above the referenced object; an unset reference or a
    // missing parent ends the call without effect.
    SceneObject* parent = h ? h->parentObject() : nullptr;
    if (CandyJarHand* hand = parent ? parent->getComponent<CandyJarHand>() : nullptr)
        hand->StartFinalAttack(transform().position().x);
}

}  // namespace nl
