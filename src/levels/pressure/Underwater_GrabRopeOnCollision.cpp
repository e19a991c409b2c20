/*
 * When the player touches the string's end, the balloon is marked as carried in the level manager
 * and this object's hinge is connected to the player's body. The manager's balloonOnPlayer flag is
 * shared by all strings, which limits the player to one balloon, and the balloon's own
 * touchedDreamer flag rules out those already delivered.
 */
#include "levels/pressure/Underwater_GrabRopeOnCollision.h"

#include "core/AudioManager.h"
#include "levels/pressure/UnderwaterLevelManager.h"
#include "levels/pressure/Underwater_BalloonHappy.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Device.h"
#include "platform/physics/Collider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/render/SpriteRenderer.h"

namespace nl {

NL_COMPONENT(Underwater_GrabRopeOnCollision);

void Underwater_GrabRopeOnCollision::describe(Describe<Underwater_GrabRopeOnCollision>& d) {
    NL_FIELDS(d, joint, underwater_BalloonHappy);
}

void Underwater_GrabRopeOnCollision::onFirstFrame() {
    // Replaces whatever was set in the described field with the hinge on this very object.
    joint = getComponent<HingeJoint>();
}

void Underwater_GrabRopeOnCollision::onTriggerEnter(Collider& other) {
    UnderwaterLevelManager* manager = UnderwaterLevelManager::instance.get();
    Underwater_BalloonHappy* balloon = underwater_BalloonHappy.get();
    // The null checks come before the flags they protect. With no manager or no linked balloon,
    // nothing is grabbed at all.
    if (!other.object().compareTag("Player") || !manager || !balloon || balloon->touchedDreamer ||
        manager->balloonOnPlayer)
        return;
    manager->setPlayerHasBalloon();
    if (HingeJoint* j = joint.get()) j->setConnectedBody(other.attachedBody());
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play("getballoon");
    engine().system<Device>()->vibrate();
    if (SceneObject* parent = object().parentObject()) {
        // White at full opacity removes any tint or fade. It reaches the parent and its direct
        // children, this object among them, but not deeper levels.
        if (auto* sprite = parent->getComponent<SpriteRenderer>())
            sprite->color = Color{1, 1, 1, 1};
        for (Transform* child : parent->transform().children())
            if (auto* sprite = child->object().getComponent<SpriteRenderer>())
                sprite->color = Color{1, 1, 1, 1};
    }
}

}  // namespace nl
