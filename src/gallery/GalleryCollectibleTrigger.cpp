#include "gallery/GalleryCollectibleTrigger.h"

#include <algorithm>

#include "actors/Player.h"
#include "core/AudioManager.h"
#include "gallery/GalleryManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"

namespace nl {

NL_COMPONENT(GalleryCollectibleTrigger);

namespace {
Vec3 playerPosition(const Vec3& otherwise) {
    return Player::ins ? Player::ins->transform().position() : otherwise;
}
void keep(GalleryCollectibleTrigger& piece) {
    piece.isCollected = true;
    if (GalleryManager* store = GalleryManager::Instance())
        store->CollectCollectible(piece.collectible);
    else
        Log::warning("No gallery store: the piece \"" + piece.CollectibleTag() + "\" is not kept.");
}
}  // namespace

void GalleryCollectibleTrigger::describe(Describe<GalleryCollectibleTrigger>& d) {
    NL_FIELDS(d, collectible, lerpSpeed, arcMult);
    d.op("EnvelopeOpened", &GalleryCollectibleTrigger::EnvelopeOpened);
}

void GalleryCollectibleTrigger::onCreate() {
    Transform* picture = transform().find("Picture");
    SpriteRenderer* sprite = picture ? picture->object().getComponent<SpriteRenderer>() : nullptr;
    if (sprite && !collectible.BigSprite().empty()) sprite->sprite = collectible.BigSprite();
}

void GalleryCollectibleTrigger::onTriggerEnter(Collider& other) {
    if (isCollected || other.object().tag() != "Player") return;
    // Recorded before any animation: leaving the level now keeps the piece.
    keep(*this);
    if (Animator* animator = getComponent<Animator>()) animator->setTrigger("Open");
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play("collect");
}

void GalleryCollectibleTrigger::EnvelopeOpened() {
    // Opened without a touch (the title's transformation opens its piece): it reaches the player
    // all the same, so it is kept all the same.
    if (!isCollected) keep(*this);
    // The envelope shrinks to nothing on its way; its trigger has done its work and a shape that
    // small cannot be built.
    for (Collider* c : object().getComponents<Collider>())
        c->setEnabled(false);
    startScale = transform().localScale();
    lerpStart = transform().position();
    Vec3 d = playerPosition(lerpStart) - lerpStart;
    lerpTime = lerpSpeed > 0 ? d.length() / lerpSpeed : 0;
    arcOffset = Vec3(-d.y, d.x, 0) * arcMult;
    lerpTimer = 0;
    lerping = true;
}

float GalleryCollectibleTrigger::GetParabolicT() const {
    // A flight of no length is over at once: no bow.
    float x = lerpTime > 0 ? lerpTimer / lerpTime : 1;
    return 4 * x * (1 - x);
}

void GalleryCollectibleTrigger::onFrame() {
    if (!lerping) return;
    lerpTimer += engine().time().frameTime();
    float x = std::clamp(lerpTime > 0 ? lerpTimer / lerpTime : 1, 0.0f, 1.0f);
    Vec3 p = playerPosition(lerpStart);
    Vec3 base = lerpStart + (p - lerpStart) * x;
    transform().setPosition(base + arcOffset * std::clamp(GetParabolicT(), 0.0f, 1.0f));
    transform().setLocalScale(startScale * (1 - x));
    if (lerpTimer >= lerpTime) {
        lerping = false;
        onCollected.fire();
        object().setActive(false);
    }
}

}  // namespace nl
