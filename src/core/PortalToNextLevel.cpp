/*
 * Flips colliders when the player touches the portal, whether the touch arrives as a collision or
 * as a trigger. Both paths meet in Touched, which ignores other objects, finds its targets by tag
 * and logs the player's state before and after.
 */
#include "core/PortalToNextLevel.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace nl {

NL_COMPONENT(PortalToNextLevel);

void PortalToNextLevel::describe(Describe<PortalToNextLevel>& d) {
    d.op("LoadNextLevel", &PortalToNextLevel::LoadNextLevel);
}

void PortalToNextLevel::onCollisionEnter(const Collision& collision) {
    if (collision.otherObject) Touched(*collision.otherObject);
}

void PortalToNextLevel::onTriggerEnter(Collider& other) {
    Touched(other.object());
}

namespace {
const char* enabledText(const Collider* c) {
    return c && c->enabled() ? "True" : "False";
}

// Each collider is flipped from its own state, not set to a common one; a missing object or
// collider is passed over.
void toggle(SceneObject* o) {
    if (Collider* c = o ? o->getComponent<Collider>() : nullptr) c->setEnabled(!c->enabled());
}
}  // namespace

void PortalToNextLevel::Touched(const SceneObject& other) {
    if (other.tag() != "Player") return;
    SceneObject* player = engine().findWithTag("Player");
    SceneObject* dreamer = engine().findWithTag("Dreamer");
    std::vector<SceneObject*> nightmares = engine().findAllWithTag("Nightmare");
    Collider* playerCollider = player ? player->getComponent<Collider>() : nullptr;
    Log::info(std::string("Player get component.enabled is...") + enabledText(playerCollider));
    toggle(player);
    toggle(dreamer);
    for (SceneObject* n : nightmares)
        toggle(n);
    // Reads the same collider again, so "True" above becomes "False" here; without a collider both
    // say "False".
    Log::info(std::string("Player get component.enabled is NOW...") + enabledText(playerCollider));
}

}  // namespace nl
