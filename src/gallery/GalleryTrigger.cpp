/*
 * Opens the gallery screen in two ways. A touch by the player opens it in place, and closing it
 * re-arms the touch after a delay. The first piece's onCollected instead starts a glide in
 * onFrame, which opens the screen near the player and glides home once it is closed. Each way adds
 * its own listener to the shared GalleryCanvas::onMenuExited just before opening, and both glides
 * share lerpTimer and homePos.
 */
#include "gallery/GalleryTrigger.h"

#include <algorithm>

#include "actors/Player.h"
#include "core/GameManager.h"
#include "gallery/GalleryCanvas.h"
#include "gallery/GalleryCollectibleTrigger.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/BoxCollider.h"

namespace nl {

NL_COMPONENT(GalleryTrigger);

void GalleryTrigger::describe(Describe<GalleryTrigger>& d) {
    NL_FIELDS(d, enableTriggerDelay, firstCollectible, bc, lerpTime, lerpTargetDistance);
}

// An object without a parent moves itself.
Transform& GalleryTrigger::parentTransform() const {
    Transform* parent = transform().parent();
    return parent ? *parent : transform();
}

void GalleryTrigger::onFirstFrame() {
    if (GalleryCollectibleTrigger* first = firstCollectible.get())
        first->onCollected.add([this] { OnFirstCollected(); }, this);
    // Read once, before either glide: both measure from this point, so the parent must already
    // stand at its resting place here.
    homePos = parentTransform().position();
}

void GalleryTrigger::onTriggerEnter(Collider& other) {
    if (doOnce || other.object().tag() != "Player") return;
    // Set before opening, so another touch cannot add a second listener; ReArm clears it.
    doOnce = true;
    GalleryCanvas::onMenuExited.add([this] { OnMenuExited(); }, this);
    Open();
}

void GalleryTrigger::Open() {
    if (Animator* animator = getComponent<Animator>()) animator->setTrigger("Open");
    GalleryCanvas::ShowGalleryCanvas();
}

void GalleryTrigger::OnMenuExited() {
    // The event is static and outlives this visit: a listener left on it would answer the next
    // closing of the screen as well.
    GalleryCanvas::onMenuExited.removeOwner(this);
    if (Animator* animator = getComponent<Animator>()) animator->setTrigger("Close");
    start(ReArm());
}

Routine GalleryTrigger::ReArm() {
    co_await seconds(enableTriggerDelay);
    doOnce = false;
}

void GalleryTrigger::OnFirstCollected() {
    if (GameManager* gm = GameManager::ins.get()) gm->PausePlayer();
    // The box stays off for the way out, the open screen and the way home; onFrame turns it on
    // again on arrival.
    if (BoxCollider* box = bc.get()) box->setEnabled(false);
    lerpToPlayer = true;
    lerpTimer = 0;
}

void GalleryTrigger::OnGlideMenuExited() {
    GalleryCanvas::onMenuExited.removeOwner(this);
    if (Animator* animator = getComponent<Animator>()) animator->setTrigger("Close");
    lerpHome = true;
    lerpTimer = 0;
}

void GalleryTrigger::onFrame() {
    // Without a player homePos stands in, so the body stays at home.
    Vec3 p = Player::ins ? Player::ins->transform().position() : homePos;
    Transform& body = parentTransform();
    if (lerpToPlayer) {
        lerpTimer += engine().time().frameTime();
        // Worked out from homePos each frame, so the glide follows a target that moves. With the
        // player 10 units away and lerpTime 1.5, it is halfway after 0.75 s and comes within a
        // lerpTargetDistance of 1 after about 1.35 s.
        body.setPosition(homePos + (p - homePos) * std::clamp(lerpTimer / lerpTime, 0.0f, 1.0f));
        if (Vec3::distance(body.position(), p) < lerpTargetDistance) {
            lerpToPlayer = false;
            GalleryCanvas::onMenuExited.add([this] { OnGlideMenuExited(); }, this);
            Open();
        }
    } else if (lerpHome) {
        lerpTimer += engine().time().frameTime();
        body.setPosition(p + (homePos - p) * std::clamp(lerpTimer / lerpTime, 0.0f, 1.0f));
        // By now the clamp has put the body exactly on homePos, so the box comes back and the
        // player is released with the object at rest.
        if (lerpTimer >= lerpTime) {
            lerpHome = false;
            if (BoxCollider* box = bc.get()) box->setEnabled(true);
            if (GameManager* gm = GameManager::ins.get()) gm->UnPausePlayer();
        }
    }
}

}  // namespace nl
