#include "map/VignetteHouse.h"

#include "core/GameManager.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"

namespace nl {

NL_COMPONENT(VignetteHouse);

void VignetteHouse::describe(Describe<VignetteHouse>& d) {
    NL_FIELDS(d, houseCollider, sr, srLock, completedFX);
    d.op("UpdateVisualsBasedOnState", &VignetteHouse::UpdateVisualsBasedOnState);
}

int VignetteHouse::GetState() const {
    GameManager* gm = GameManager::ins.get();
    return gm ? gm->GetVignetteHouseLockState(object().name()) : -1;
}

void VignetteHouse::UpdateVisual() {
    int state = GetState();
    if (state < kLocked || state > kCompleted) return;  // no such house: the scene's look stays
    bool locked = state == kLocked;
    if (SpriteRenderer* house = sr.get())
        house->color = locked ? Color{0.5f, 0.5f, 0.5f, 1} : Color::white();
    if (SpriteRenderer* lock = srLock.get()) lock->setEnabled(locked);
    if (SceneObject* fx = completedFX.get()) fx->setActive(state == kCompleted);
    // A locked house is solid: the player bumps against it and cannot reach its door.
    if (Collider* c = houseCollider.get()) c->setTrigger(!locked);
}

}  // namespace nl
