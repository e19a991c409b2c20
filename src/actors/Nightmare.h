#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "platform/core/Vec3.h"

namespace nl {

// A destroyable enemy of a dream: a purify trap (or whatever its tags name) bursts it into
// effects, and it leaves a dream-fuel drop behind.
class Nightmare : public Behaviour {
public:
    Ref<SceneObject> deathFX;
    Ref<SceneObject> playerFX;
    Ref<SceneObject> dreamfuelTemplate;
    std::vector<std::string> collisionTags{"PurifyTrap"};

    static void describe(Describe<Nightmare>& d);

    void onTriggerEnter(Collider& other) override;
    void onCollisionEnter(const Collision& collision) override;

    void KillThisNightmare();

private:
    void CheckDeadlyContact(const SceneObject& other);
    void Spawn(const Ref<SceneObject>& FX, Vec3 position, float scale);
    void Spawn(const Ref<SceneObject>& FX) { Spawn(FX, transform().position(), 1); }
    void Spawn(const Ref<SceneObject>& FX, Vec3 position) { Spawn(FX, position, 1); }
    void Spawn(const Ref<SceneObject>& FX, float scale) {
        Spawn(FX, transform().position(), scale);
    }
};

}  // namespace nl
