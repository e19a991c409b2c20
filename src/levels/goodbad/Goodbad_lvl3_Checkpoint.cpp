/*
 * Registers itself with the candy jar level manager when the player enters, and turns its spawn
 * nodes into positions on request.
 */
#include "levels/goodbad/Goodbad_lvl3_Checkpoint.h"

#include "levels/goodbad/GoodBad_CandyJarLevelManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/BoxCollider.h"

namespace nl {

NL_COMPONENT(Goodbad_lvl3_Checkpoint);

void Goodbad_lvl3_Checkpoint::describe(Describe<Goodbad_lvl3_Checkpoint>& d) {
    NL_FIELDS(d, dreamwalkerSpawnNode, dreamerSpawnNode, handSpawnNode);
    d.ignore("bc");
}

void Goodbad_lvl3_Checkpoint::onTriggerEnter(Collider& other) {
    if (other.object().tag() != "Player") return;
    // Nothing here remembers an earlier pass, so each entry of the player registers this
    // checkpoint again.
    if (GoodBad_CandyJarLevelManager* manager = GoodBad_CandyJarLevelManager::Current())
        manager->RegisterCheckpoint(*this);
}

Vec3 Goodbad_lvl3_Checkpoint::at(const Ref<SceneObject>& node) const {
    SceneObject* o = node.get();
    // Read anew at each call, so a node that has moved gives its current place.
    return o ? o->transform().position() : transform().position();
}

}  // namespace nl
