/*
 * Carries out the steps that the dreamer's animations call by name: swapping the fake plank for
 * the real one and starting the falling cubes, later hiding the scene's pieces, and at last
 * passing the win to the level manager. The methods share no progress flag, so their order rests
 * with the caller.
 */
#include "levels/pressure/PressureLvl3Dreamer.h"

#include "actors/Player.h"
#include "core/GameManager.h"
#include "levels/pressure/HealthyCycleLevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Body.h"

namespace nl {

NL_COMPONENT(PressureLvl3Dreamer);

namespace {
// An unset reference is skipped, so the other objects are still switched.
void show(const Ref<SceneObject>& o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

void PressureLvl3Dreamer::describe(Describe<PressureLvl3Dreamer>& d) {
    NL_FIELDS(d, FakePlane, BottomPlane, RotateCenter, BoxHolder, HCManager, TightRope);
    d.op("SwitchToActualPlane", &PressureLvl3Dreamer::SwitchToActualPlane)
        .op("DeactivateEverythingElse", &PressureLvl3Dreamer::DeactivateEverythingElse)
        .op("LevelWin", &PressureLvl3Dreamer::LevelWin);
}

// The waves start before the fake plank goes, in the same step, so that no frame shows neither.
void PressureLvl3Dreamer::SwitchToActualPlane() {
    show(BottomPlane, true);
    Log::info("Event fired.");
    GameManager* gm = GameManager::ins.get();
    // Each lookup falls back to null, so a missing manager, player or animator skips its own step
    // and the swap below still runs.
    Player* player = gm ? gm->player.get() : nullptr;
    if (Animator* animator = player ? player->PlayerAnimator.get() : nullptr)
        animator->setTrigger("Lifting");
    SceneObject* manager = gm ? gm->LevelManager.get() : nullptr;
    if (auto* waves = manager ? manager->getComponent<HealthyCycleLevelManager>() : nullptr)
        waves->StartDroppingCubes();
    if (Animator* rope = TightRope ? TightRope->getComponent<Animator>() : nullptr)
        rope->setTrigger("Rolling");
    show(FakePlane, false);
    // The constraint names position and not rotation: the centre is pinned in place but can still
    // turn.
    if (Body* center = RotateCenter ? RotateCenter->getComponent<Body>() : nullptr)
        center->setConstraints(BodyConstraints::FreezePosition);
}

void PressureLvl3Dreamer::DeactivateEverythingElse() {
    Log::info("Winning?");
    show(FakePlane, false);
    show(BottomPlane, false);
    show(BoxHolder, false);
}

void PressureLvl3Dreamer::LevelWin() {
    // The win goes through HCManager, while SwitchToActualPlane finds its manager through
    // GameManager, so both references have to be set.
    if (HealthyCycleLevelManager* manager = HCManager.get()) manager->Win();
}

}  // namespace nl
