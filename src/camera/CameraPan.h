#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "platform/core/Vec3.h"

namespace nl {

// Decides where the main camera of a level or bedroom looks: the scene as its author framed it
// (the map view), the player or the dreamer. It moves in the late-frame hook, after the player
// has moved, and stands aside while a scene-to-scene glide runs. "1_SaveChild" opens with a short
// introduction: on the player, over to the dreamer, then out to the map view.
class CameraPan : public Behaviour {
public:
    enum class CameraMode : std::int32_t {
        panToMap = 0,
        panToPlayer = 1,
        panToDreamer = 2,
        focusPlayer = 3
    };

    Vec3 startCameraPos;
    std::string scene;
    CameraMode cameraMode = CameraMode::panToMap;
    float panTime = 1;
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    float delay_PanToDreamer = 2;
    float delay_PanToMap = 3;

    static void describe(Describe<CameraPan>& d);

    void onFirstFrame() override;
    void onLateFrame() override;

    void focusPlayer() { cameraMode = CameraMode::focusPlayer; }
    void PanToPlayer() { cameraMode = CameraMode::panToPlayer; }
    void PanToDreamer() { cameraMode = CameraMode::panToDreamer; }
    void PanToMap() { cameraMode = CameraMode::panToMap; }

    // Where the current mode is taking the camera. When the actor it follows is missing, the
    // camera's present position: it stays where it is.
    Vec3 GetTargetPos() const;
    // In the next late frame the camera is put on its target at once instead of easing there:
    // for a scene that starts its actors somewhere else than its author framed (a checkpoint).
    void CutToTarget() { cutToTarget_ = true; }
    // True while the introduction of "1_SaveChild" plays: it holds the world until it ends.
    bool PlayingIntroduction() const { return introducing_; }

private:
    void PlayIntroduction();
    void EndIntroduction();
    bool Target(Vec3& out) const;
    Vec3 Clamped(Vec3 p) const;

    bool introducing_ = false;
    bool cutToTarget_ = false;
};

std::span<const char* const> enumNames(CameraPan::CameraMode);

}  // namespace nl
