/*
 * Two kinds of trigger drive the outcome: a pick-up is consumed and sets Shielded, and a later
 * touch by the enemy reads that flag to choose between death and level completion. Nothing here
 * clears the flag.
 */
#include "levels/prototypes/OnBoarding_playerBehavior.h"

#include "core/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider.h"

namespace nl {

NL_COMPONENT(OnBoarding_playerBehavior);

void OnBoarding_playerBehavior::describe(Describe<OnBoarding_playerBehavior>& d) {
    NL_FIELDS(d, Shield, Shielded, lossLine);
}

void OnBoarding_playerBehavior::onTriggerEnter(Collider& other) {
    SceneObject& o = other.object();
    if (o.tag() == "PurifyTrap") {
        engine().destroy(o);
        if (SceneObject* shield = Shield.get()) shield->setActive(true);
        Shielded = true;
    }
    if (o.tag() != "Enemy_Pressure") return;
    GameManager* gm = GameManager::ins.get();
    if (!Shielded) {
        // Without a game manager the death animation still plays, but nothing is paused or noted.
        if (gm) {
            gm->Pause();
            gm->NoteLoss(lossLine);
        }
        if (auto* animator = getComponent<Animator>()) animator->setTrigger("Die");
    } else if (gm) {
        gm->Pause();
        gm->LEVELCOMPLETE();
    }
}

}  // namespace nl
