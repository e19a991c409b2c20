/*
 * Runs a grab as a chain of timed steps. A touch that passes Grabs leads to GrabPlayerAction,
 * which pauses the player and starts the HoldingPlayer routine; that one releases the player and
 * starts RestartGrabbing, which arms the hand again. GrabbingActivated stays false along the whole
 * chain, so two grabs by one hand cannot overlap.
 */
#include "levels/goodbad/HandsGrabbing.h"

#include "actors/Player.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "levels/goodbad/GoodBadLevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Device.h"
#include "platform/physics/Collider.h"

namespace nl {

NL_COMPONENT(HandsGrabbing);

namespace {
void SetTrigger(SceneObject* o, const char* name) {
    if (Animator* animator = o ? o->getComponent<Animator>() : nullptr) animator->setTrigger(name);
}
}  // namespace

void HandsGrabbing::describe(Describe<HandsGrabbing>& d) {
    NL_FIELDS(d, Player, GrabbingActivated, levelManager);
    // HoldingPlayer has two overloads, so the cast names the bool one, which pauses or unpauses,
    // and not the timed routine.
    d.op("GrabPlayerAction", &HandsGrabbing::GrabPlayerAction)
        .op("FindPlayer", &HandsGrabbing::FindPlayer)
        .op("HoldingPlayer",
            static_cast<void (HandsGrabbing::*)(bool)>(&HandsGrabbing::HoldingPlayer));
}

void HandsGrabbing::onFirstFrame() {
    // Arms the hand whatever value the field was loaded with.
    GrabbingActivated = true;
}

void HandsGrabbing::onTriggerEnter(Collider& other) {
    GameManager* gm = GameManager::ins.get();
    // Must be set before Grabs, which looks for the cave's manager on this object.
    levelManager = gm ? gm->LevelManager.get() : nullptr;
    if (Grabs(other.object())) GrabPlayerAction();
}

// In the hands cave a cleared cave has no more grabbing hands; elsewhere a hand always grabs.
bool HandsGrabbing::Grabs(const SceneObject& other) const {
    if (other.tag() != "Player" || !GrabbingActivated) return false;
    SceneObject* manager = levelManager.get();
    auto* cave = manager ? manager->getComponent<GoodBadLevelManager>() : nullptr;
    return !cave || !cave->ClearedEnemies;
}

void HandsGrabbing::GrabPlayerAction() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play("grab", false);
    engine().system<Device>()->vibrate();
    GrabbingActivated = false;
    // Has to come before the "Shocked" trigger and the routine, since both use the Player
    // reference it fills.
    FindPlayer();
    HoldingPlayer(true);
    SetTrigger(object().parentObject(), "Grabbing");
    SetTrigger(Player.get(), "Shocked");
    // The int argument picks the routine, while the bool above picked the immediate pause.
    start(HoldingPlayer(1));
}

void HandsGrabbing::FindPlayer() {
    Player = engine().findWithTag("Player");
}

void HandsGrabbing::HoldingPlayer(bool state) {
    GameManager* gm = GameManager::ins.get();
    if (!gm) return;
    if (state)
        gm->PausePlayer();
    else
        gm->UnPausePlayer();
}

// The player's body is static while held, so one move keeps it at the hand.
Routine HandsGrabbing::HoldingPlayer(int sec) {
    if (SceneObject* player = Player.get()) player->transform().setPosition(transform().position());
    co_await seconds(static_cast<float>(sec));
    GameManager* gm = GameManager::ins.get();
    // Qualified because the member named Player hides the class of that name here.
    nl::Player* held = gm ? gm->player.get() : nullptr;
    // A player that died in the hand stays where it is; its death takes over.
    if (held && held->Health() > 0) {
        HoldingPlayer(false);
        SetTrigger(Player.get(), "BackToIdle");
    }
    // Reached for a dead player too, so the hand is armed again about 1 + 5 = 6 seconds after the
    // grab in either case.
    start(RestartGrabbing(5));
}

Routine HandsGrabbing::RestartGrabbing(int sec) {
    co_await seconds(static_cast<float>(sec));
    GrabbingActivated = true;
}

}  // namespace nl
