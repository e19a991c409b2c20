/*
 * Plays a splash where the player touches the surface, choosing the animation by the player's
 * height against the splash object.
 */
#include "levels/pressure/Pressure_Lvl2_Background.h"

#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider.h"

namespace nl {

NL_COMPONENT(Pressure_Lvl2_Background);

void Pressure_Lvl2_Background::describe(Describe<Pressure_Lvl2_Background>& d) {
    NL_FIELD(d, SplashEffect);
}

void Pressure_Lvl2_Background::onTriggerEnter(Collider& other) {
    if (!other.object().compareTag("Player")) return;
    Log::info("Touched");
    SceneObject* splash = SplashEffect.get();
    if (!splash) return;
    Vec3 player = other.object().transform().position();
    // Compared before the splash is moved, so the first touch uses its height from the scene. With
    // the splash at 2, a player at 2 dives in and one at 1.9 comes out.
    const char* trigger = player.y >= splash->transform().position().y ? "DiveIn" : "DiveOut";
    splash->transform().setPosition({player.x, transform().position().y, 0});
    if (auto* animator = splash->getComponent<Animator>()) animator->setTrigger(trigger);
}

}  // namespace nl
