#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "platform/core/Vec3.h"

namespace nl {

class BoxCollider;

// A checkpoint of the candy jar chase: the player passing it makes it the place the chase starts
// again from after a loss, with the player, the dreamer and the hand's fingertip at its nodes.
class Goodbad_lvl3_Checkpoint : public Behaviour {
public:
    Ref<SceneObject> dreamwalkerSpawnNode;
    Ref<SceneObject> dreamerSpawnNode;
    Ref<SceneObject> handSpawnNode;

    static void describe(Describe<Goodbad_lvl3_Checkpoint>& d);

    void onTriggerEnter(Collider& other) override;

    Vec3 DreamwalkerSpawnPoint() const { return at(dreamwalkerSpawnNode); }
    Vec3 DreamerSpawnPoint() const { return at(dreamerSpawnNode); }
    float HandSpawnX() const { return at(handSpawnNode).x; }

private:
    // A missing node is the checkpoint itself.
    Vec3 at(const Ref<SceneObject>& node) const;
};

}  // namespace nl
