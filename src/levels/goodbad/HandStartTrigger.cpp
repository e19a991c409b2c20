/*
 * Sets the hand moving and starts the chase sound when the player enters;
 * Goodbad_lvl3_Dreamcatcher stops that sound at the end.
 */
#include "levels/goodbad/HandStartTrigger.h"

#include "core/AudioManager.h"
#include "levels/goodbad/CandyJarHand.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider.h"

namespace nl {

NL_COMPONENT(HandStartTrigger);

void HandStartTrigger::describe(Describe<HandStartTrigger>& d) {
    NL_FIELD(d, hand);
}

void HandStartTrigger::onTriggerEnter(Collider& other) {
    if (other.object().tag() != "Player") return;
    if (CandyJarHand* h = hand.get()) h->StartMoving();
    // Does not depend on the hand: with none set, the sound still plays.
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play("handchase", true);
}

}  // namespace nl
