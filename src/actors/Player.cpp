/*
 * Turns the player's contacts into changes of health, fuel and animation. Collisions handle
 * enemies and drops, while triggers handle purify traps and speed boosts. A fatal hit records the
 * loss line and fires "Die"; the restart itself waits until ReloadScene is called. The first frame
 * pauses the world, and UnpausePlayerAfterSpawnAnim releases it. The fuel count doubles as an
 * index into the markers, so the two have to change together.
 */
#include "actors/Player.h"

#include "actors/LossWords.h"
#include "camera/CameraPan.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "map/FlowerGrow.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Device.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace nl {

NL_COMPONENT(Player);

Ref<Player> Player::ins;

namespace {
// The death and pick-up sound: the table's entry with the empty name, if the author gave one.
void PlayPlayerSound() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play("");
}
}  // namespace

void Player::describe(Describe<Player>& d) {
    d.field("Health", &Player::health_).field("Dreamfuel", &Player::dreamfuel_);
    NL_FIELD(d, DreamfuelsAround);
    d.ignore("Shield");
    NL_FIELDS(d, playerRb, playerCol, PlayerAnimator, caughtLine);
    d.ignore("spriteRenderer");
    d.op("IncreaseDreamfuel", &Player::IncreaseDreamfuel)
        .op("DecreaseDreamfuel", &Player::DecreaseDreamfuel)
        .op("ResetHealth", &Player::ResetHealth)
        .op("UnpausePlayerAfterSpawnAnim", &Player::UnpausePlayerAfterSpawnAnim)
        .op("ReloadScene", &Player::ReloadScene)
        .op("StartRotating", &Player::StartRotating)
        .op("StopRotating", &Player::StopRotating);
}

void Player::onCreate() {
    ins = this;
}

void Player::onFirstFrame() {
    // Entries the field already held are dropped. The order in which the tag search returns the
    // markers is the order in which they light up.
    DreamfuelsAround.clear();
    for (SceneObject* marker : engine().findAllWithTag("DreamfuelHeld")) {
        DreamfuelsAround.emplace_back(marker);
        marker->setActive(false);
    }
    if (GameManager* gm = GameManager::ins.get()) {
        gm->player = this;
        // The world stays frozen until the spawn animation lets it go.
        gm->Pause();
    }
    // Replaces any value loaded through the described Health field, so a single hit takes it from
    // 1 to 0.
    health_ = 1;
}

void Player::onCollisionEnter(const Collision& collision) {
    SceneObject* other = collision.otherObject;
    if (!other) return;
    if (other->tag() == "Enemy" && CanBeHurt()) {
        TakeDamage(*other);
        if (GameManager* gm = GameManager::ins.get()) gm->Pause();
    }
    if (other->tag() == "DreamFuel") PickUpDreamfuel(*other);
}

void Player::onTriggerEnter(Collider& other) {
    SceneObject& object = other.object();
    if (object.tag() == "PurifyTrap") EnterPurifyTrap(object);
    if (object.tag() == "SpeedBoost") SetTrigger("Boost");
}

bool Player::TakeDamage(SceneObject& enemy) {
    health_ -= 1;
    if (health_ <= 0) {
        auto* words = enemy.getComponent<LossWords>();
        // A LossWords component on the enemy takes precedence over caughtLine, even if its line is
        // empty.
        if (GameManager* gm = GameManager::ins.get())
            gm->NoteLoss(words ? words->line : caughtLine);
        PlayPlayerSound();
        engine().system<Device>()->vibrate();
        SetTrigger("Die");
    }
    return true;
}

void Player::ProtectFor(float seconds) {
    // A new call replaces the earlier deadline, even with a shorter one. Calling this with 2 at
    // time 10 sets 12, and CanBeHurt is true again from exactly 12.
    protectedUntil_ = engine().time().time() + seconds;
}

bool Player::CanBeHurt() const {
    return engine().time().time() >= protectedUntil_;
}

void Player::PickUpDreamfuel(SceneObject& drop) {
    PlayPlayerSound();
    engine().system<Device>()->vibrate();
    engine().destroy(drop);
    IncreaseDreamfuel();
}

void Player::EnterPurifyTrap(SceneObject& trap) {
    if (dreamfuel_ <= 0) return;
    FlowerGrow* flower = trap.getComponent<FlowerGrow>();
    // Fuel is spent only when LevelUp reports success, so a trap without a FlowerGrow, or one that
    // declines, costs nothing.
    if (flower && flower->LevelUp()) DecreaseDreamfuel();
}

void Player::IncreaseDreamfuel() {
    // The marker is shown before the count rises because indices start at zero: going from 0 to 1
    // fuel shows marker 0. DecreaseDreamfuel subtracts first, so going from 1 to 0 hides that same
    // marker.
    ShowMarker(dreamfuel_, true);
    dreamfuel_ += 1;
}

void Player::DecreaseDreamfuel() {
    dreamfuel_ -= 1;
    ShowMarker(dreamfuel_, false);
}

// More fuel than markers (or a count below zero) simply shows nothing.
void Player::ShowMarker(int index, bool shown) {
    if (index < 0 || index >= static_cast<int>(DreamfuelsAround.size())) return;
    if (SceneObject* marker = DreamfuelsAround[static_cast<std::size_t>(index)].get())
        marker->setActive(shown);
}

void Player::SetTrigger(const char* name) {
    if (Animator* animator = PlayerAnimator.get()) animator->setTrigger(name);
}

void Player::UnpausePlayerAfterSpawnAnim() {
    // A level's camera introduction keeps the world still until it has shown the way.
    if (Camera* camera = Camera::main())
        if (CameraPan* pan = camera->getComponent<CameraPan>(); pan && pan->PlayingIntroduction())
            return;
    if (GameManager* gm = GameManager::ins.get()) gm->UnPause();
}

void Player::ReloadScene() {
    if (GameManager* gm = GameManager::ins.get()) gm->RestartCurrentLevel();
}

void Player::StartRotating() {
    // Each call adds one step of 10 degrees to the current local rotation, so a longer turn needs
    // repeated calls. StopRotating discards the whole local rotation, not just these steps.
    transform().setLocalRotation(transform().localRotation() * Quat::fromZ(10.0f));
}

void Player::StopRotating() {
    transform().setLocalRotation(Quat::identity());
}

}  // namespace nl
