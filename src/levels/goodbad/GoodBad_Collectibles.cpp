/*
 * Sends a touched piece flying to the player and then switches it off. The collision reports the
 * pickup and fixes the flight's start, duration and arc; onFrame plays the flight from those
 * values and calls SetCollected once the timer reaches the duration.
 */
#include "levels/goodbad/GoodBad_Collectibles.h"

#include <algorithm>

#include "actors/Player.h"
#include "core/AudioManager.h"
#include "levels/goodbad/GoodBad_LaserEyeLevelManager.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Device.h"
#include "platform/physics/Collision.h"
#include "platform/render/SpriteRenderer.h"

namespace nl {

NL_COMPONENT(GoodBad_Collectibles);

void GoodBad_Collectibles::describe(Describe<GoodBad_Collectibles>& d) {
    NL_FIELDS(d, inUse, lerpSpeed, arcMult);
    d.op("SetCollected", &GoodBad_Collectibles::SetCollected);
}

std::string GoodBad_Collectibles::CollectibleSprite() const {
    SpriteRenderer* sr = getComponent<SpriteRenderer>();
    return sr ? sr->sprite : std::string();
}

// The point counts at the touch. A second touch mid-flight starts the flight again from where the
// piece is, keeping the time already flown, and counts nothing more.
void GoodBad_Collectibles::onCollisionEnter(const Collision& collision) {
    SceneObject* other = collision.otherObject;
    if (!other || other->tag() != "Player") return;
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play("undies");
    engine().system<Device>()->vibrate();
    if (GoodBad_LaserEyeLevelManager* manager = GoodBad_LaserEyeLevelManager::ins.get())
        manager->PickupCollectible(*this);
    startScale = transform().localScale();
    lerpStart = transform().position();
    Vec3 d = other->transform().position() - lerpStart;
    // Distance over speed: a piece 3 units away at the default speed of 6 flies for 0.5 seconds.
    lerpTime = d.length() / lerpSpeed;
    // The offset to the player turned a quarter turn, so the arc bulges sideways: (2, 0) with
    // arcMult 0.3 gives (0, 0.6).
    arcOffset = Vec3{-d.y, d.x, 0} * arcMult;
    lerping = true;
}

void GoodBad_Collectibles::onFrame() {
    if (!lerping) return;
    lerpTimer += engine().time().frameTime();
    // A flight of no length counts as finished at once, which avoids dividing by zero.
    float t = lerpTime > 0 ? std::clamp(lerpTimer / lerpTime, 0.0f, 1.0f) : 1.0f;
    Player* player = Player::ins.get();
    // Read afresh each frame so that the piece homes in on a moving player.
    Vec3 to = player ? player->transform().position() : lerpStart;
    // Zero at both ends and 1 halfway, so the arc meets the start and the player exactly; t = 0.25
    // gives 0.75.
    float bulge = std::clamp(4 * t * (1 - t), 0.0f, 1.0f);
    transform().setPosition(lerpStart + (to - lerpStart) * t + arcOffset * bulge);
    transform().setLocalScale(startScale * (1 - t));
    if (lerpTimer >= lerpTime) {
        lerping = false;
        SetCollected();
    }
}

void GoodBad_Collectibles::SetCollected() {
    onCollected.fire();
    object().setActive(false);
}

float GoodBad_Collectibles::GetParabolicT() const {
    float x = lerpTime > 0 ? lerpTimer / lerpTime : 1.0f;
    return 4 * x * (1 - x);
}

}  // namespace nl
