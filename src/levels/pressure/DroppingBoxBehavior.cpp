/*
 * Turns one box's contacts and its fall into the balance manager's count of boxes still missing.
 * The first collision goes through Land, which reports CubeLanded; onFrame watches the height and
 * reports CubeDropped, passing on OnFloor so that the manager knows whether this box had been
 * counted. The dead flag lets a box leave play once: KillCube sets it as well, so boxes cleared
 * away by the manager are not reported as dropped.
 */
#include "levels/pressure/DroppingBoxBehavior.h"

#include <cstdio>

#include "core/AudioManager.h"
#include "levels/pressure/HealthyCycleLevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Device.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/render/ParticleSystem.h"

namespace nl {

NL_COMPONENT(DroppingBoxBehavior);

namespace {
std::string number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}
}  // namespace

void DroppingBoxBehavior::describe(Describe<DroppingBoxBehavior>& d) {
    NL_FIELDS(d, deathEffect, SmokeFX, OnFloor, CubeBeCarried, dead);
    d.op("KillCube", &DroppingBoxBehavior::KillCube);
}

// Without a parent the box stands as its own root, so callers always get an object to scale by or
// destroy.
SceneObject& DroppingBoxBehavior::CubeRoot() const {
    SceneObject* parent = object().parentObject();
    return parent ? *parent : object();
}

void DroppingBoxBehavior::onCollisionEnter(const Collision& collision) {
    if (!OnFloor) Land(collision);
    // Runs for every box-on-box contact, the landing one included, while Land runs for the first
    // contact only.
    if (collision.otherObject && collision.otherObject->tag() == "cube") {
        if (AudioManager* audio = AudioManager::instance.get()) audio->Play("objectdrop", false);
        engine().system<Device>()->vibrate();
    }
}

void DroppingBoxBehavior::Land(const Collision& collision) {
    OnFloor = true;
    if (HealthyCycleLevelManager* lm = HealthyCycleLevelManager::Instance()) lm->CubeLanded();
    SceneObject& root = CubeRoot();
    if (auto* animator = root.getComponent<Animator>()) animator->setTrigger("Collide");
    Log::info("Smoke");
    SceneObject* smoke = SmokeFX.get();
    if (!smoke) return;
    auto contacts = collision.contacts();
    // A collision may carry no contact points; the smoke then rises at the box's own position.
    Vec3 at = contacts.empty() ? transform().position() : Vec3(contacts.front().point);
    SceneObject& puff = engine().clone(*smoke, at, transform().rotation());
    // The puff follows the size the manager gave the root: a box scaled to 0.8 starts its
    // particles at 0.4.
    float size = root.transform().localScale().x;
    Log::info(number(size));
    if (auto* particles = puff.getComponentInChildren<ParticleSystem>())
        particles->setStartSize(size / 2);
}

void DroppingBoxBehavior::onFrame() {
    if (CubeBeCarried) FollowCarrier();
    // The limit itself is out: at y = -10 the box is dropped, at -9.9 it is not.
    if (dead || transform().position().y > kOutOfLevelY) return;
    dead = true;
    // A box that fell past the plank without touching anything was never counted.
    if (HealthyCycleLevelManager* lm = HealthyCycleLevelManager::Instance())
        lm->CubeDropped(OnFloor);
    engine().destroy(CubeRoot());
}

void DroppingBoxBehavior::FollowCarrier() {
    // As a trigger the carried box passes through others instead of pushing them while its
    // position is set by hand.
    if (auto* collider = getComponent<Collider>()) collider->setTrigger(true);
    SceneObject* carrier = engine().findWithTag("Player");
    Transform* hand = carrier ? carrier->transform().child(0) : nullptr;
    if (!hand) return;
    Vec3 p = hand->position();
    transform().setPosition({p.x, p.y, 0});
}

void DroppingBoxBehavior::KillCube() {
    dead = true;
    if (SceneObject* effect = deathEffect.get())
        engine().clone(*effect, transform().position(), Quat::identity());
    engine().destroy(CubeRoot());
}

}  // namespace nl
