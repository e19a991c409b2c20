#include "actors/Nightmare.h"

#include "actors/Player.h"
#include "core/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Device.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace nl {

NL_COMPONENT(Nightmare);

void Nightmare::describe(Describe<Nightmare>& d) {
    NL_FIELDS(d, deathFX, playerFX, dreamfuelTemplate, collisionTags);
    d.op("KillThisNightmare", &Nightmare::KillThisNightmare);
}

void Nightmare::onTriggerEnter(Collider& other) {
    CheckDeadlyContact(other.object());
}

void Nightmare::onCollisionEnter(const Collision& collision) {
    if (collision.otherObject) CheckDeadlyContact(*collision.otherObject);
}

// The engine reports nothing more to an object once it is being destroyed, so a nightmare caught
// by two traps in one step bursts once.
void Nightmare::CheckDeadlyContact(const SceneObject& other) {
    for (const std::string& tag : collisionTags)
        if (!object().isDestroyed() && other.tag() == tag) KillThisNightmare();
}

void Nightmare::KillThisNightmare() {
    if (SceneObject* drop = dreamfuelTemplate.get())
        engine().clone(*drop, transform().position(), transform().localRotation());
    engine().system<Device>()->vibrate();
    Spawn(deathFX, 0.5f);
    // Without a player in the scene there is nowhere to show the player's effect.
    GameManager* gm = GameManager::ins.get();
    if (Player* player = gm ? gm->player.get() : nullptr)
        Spawn(playerFX, player->transform().position(), 1);
    engine().destroy(object());
}

void Nightmare::Spawn(const Ref<SceneObject>& FX, Vec3 position, float scale) {
    SceneObject* fx = FX.get();
    if (!fx) return;
    SceneObject& clone = engine().clone(*fx, position, Quat::identity());
    clone.transform().setLocalScale({scale, scale, scale});
}

}  // namespace nl
