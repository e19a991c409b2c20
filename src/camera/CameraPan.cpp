#include "camera/CameraPan.h"

#include <algorithm>

#include "actors/Dreamer.h"
#include "actors/Player.h"
#include "camera/LevelTransitionManager.h"
#include "core/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"

namespace nl {

NL_COMPONENT(CameraPan);

std::span<const char* const> enumNames(CameraPan::CameraMode) {
    static constexpr const char* kNames[] = {"panToMap", "panToPlayer", "panToDreamer",
                                             "focusPlayer"};
    return kNames;
}

void CameraPan::describe(Describe<CameraPan>& d) {
    NL_FIELDS(d, startCameraPos, scene, cameraMode, panTime, xMin, yMin, xMax, yMax,
              delay_PanToDreamer, delay_PanToMap);
    d.op("focusPlayer", &CameraPan::focusPlayer)
        .op("PanToPlayer", &CameraPan::PanToPlayer)
        .op("PanToDreamer", &CameraPan::PanToDreamer)
        .op("PanToMap", &CameraPan::PanToMap);
}

void CameraPan::onFirstFrame() {
    startCameraPos = transform().position();
    scene = engine().sceneName();
    GameManager* gm = GameManager::ins.get();
    bool restarted = GameManager::restarted || (gm && gm->LevelRestarted());
    if (scene == "1_SaveChild" && !restarted) {
        PlayIntroduction();
    } else if (scene == "1_SaveChild") {
        // A restarted level, after a death too, goes straight to the map view: the player has
        // seen the way.
        callOperationLater("PanToMap", 0);
    } else if (scene == "0_Bedroom") {
        PanToMap();
    }
}

// With the world's bodies held: the player, two seconds later the dreamer, three more and the
// whole scene, when the world is let go.
void CameraPan::PlayIntroduction() {
    introducing_ = true;
    if (GameManager* gm = GameManager::ins.get()) gm->Pause();
    focusPlayer();
    callOperationLater("PanToDreamer", delay_PanToDreamer);
    callLater(delay_PanToDreamer + delay_PanToMap, [this] { EndIntroduction(); });
}

void CameraPan::EndIntroduction() {
    introducing_ = false;
    PanToMap();
    if (GameManager* gm = GameManager::ins.get()) gm->UnPause();
}

void CameraPan::onLateFrame() {
    LevelTransitionManager* transition = LevelTransitionManager::Instance();
    if (transition && transition->Transitioning()) return;
    Vec3 target;
    if (cutToTarget_) {
        cutToTarget_ = false;
        if (Target(target)) {
            transform().setPosition(target);
            return;
        }
    }
    switch (cameraMode) {
        case CameraMode::panToPlayer:
        case CameraMode::panToMap:
        case CameraMode::panToDreamer: {
            if (!Target(target)) return;
            // A fixed share of the remaining distance per frame: the camera eases in and never
            // quite arrives, which keeps it following a moving target smoothly.
            float f = std::clamp(panTime * engine().time().frameTime(), 0.0f, 1.0f);
            Vec3 c = transform().position();
            transform().setPosition(c + (target - c) * f);
            return;
        }
        case CameraMode::focusPlayer:
            if (Target(target)) transform().setPosition(target);
            return;
    }
}

Vec3 CameraPan::GetTargetPos() const {
    Vec3 target;
    return Target(target) ? target : transform().position();
}

// False when the mode follows an actor that is missing.
bool CameraPan::Target(Vec3& out) const {
    const SceneObject* actor = nullptr;
    switch (cameraMode) {
        case CameraMode::panToMap:
            out = startCameraPos;
            return true;
        case CameraMode::panToDreamer: {
            GameManager* gm = GameManager::ins.get();
            Dreamer* dreamer = gm ? gm->dreamer.get() : nullptr;
            if (dreamer) actor = &dreamer->object();
            break;
        }
        case CameraMode::panToPlayer:
        case CameraMode::focusPlayer:
            if (Player* player = Player::ins.get()) actor = &player->object();
            break;
        default:
            out = {};
            return true;
    }
    if (!actor) return false;
    out = Clamped(actor->transform().position());
    return true;
}

// Not std::clamp, which is undefined for a minimum above the maximum; authors may give one.
Vec3 CameraPan::Clamped(Vec3 p) const {
    auto clamp = [](float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); };
    return {clamp(p.x, xMin, xMax), clamp(p.y, yMin, yMax), startCameraPos.z};
}

}  // namespace nl
