#pragma once
#include <cmath>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"
#include "tilt/TiltSensitivityData.h"

namespace nl {

class Animator;
class UIText;

// The tilt settings canvas that the game manager carries through the run. It turns the tilt reading
// into the steering values every frame (also while time stands still), owns the user's tilt
// settings and their file, and runs the pause panel.
class TiltSensitivityUI : public Behaviour {
public:
    // The steering values, -1 to 1 on each screen axis; 0 before the first frame.
    static float LinearX() { return linearX_; }
    static float LinearY() { return linearY_; }
    static float QuadraticX() { return std::abs(linearX_) * linearX_; }
    static float QuadraticY() { return std::abs(linearY_) * linearY_; }
    static float CubicX() { return linearX_ * linearX_ * linearX_; }
    static float CubicY() { return linearY_ * linearY_ * linearY_; }
    static TiltSensitivityUI* Ins() { return instance.get(); }

    std::string HoldingUprightEmptyCricle;
    std::string HoldingUprightTickedCricle;
    int sensitivityIncrements = 10;
    float sensitivityMin = 0.5f;
    float sensitivityMax = 3.0f;
    TiltSensitivityData data;
    Ref<SceneObject> SetttingButton;
    Ref<SceneObject> holdFlatGraphics;
    Ref<SceneObject> holdUprightGraphics;
    Ref<Animator> TiltSensiAnimator;
    static inline Ref<TiltSensitivityUI> instance;
    Ref<SceneObject> PausePanel;
    Ref<UIText> GravityNumbers;
    Ref<SceneObject> HoldingUpright;
    Ref<SceneObject> HoldingUprightExplainPanel;
    // The way home from a level, and, on the dream map instead, the way back to the main menu.
    Ref<SceneObject> HomeButton;
    Ref<SceneObject> MainMenuButton;
    float tiltAdjustmentFactor = 70.0f / 90.0f;

    static void describe(Describe<TiltSensitivityUI>& d);

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onDestroy() override;

    void Pause();
    void PauseWhileAway();
    void Resume();
    void RestartCurrentLevel();
    void HomeButtonAnimation();
    void GoToVignette();
    // The main menu is the first scene of the build order.
    void GoToMainMenu();
    void LoadScene(const std::string& sceneName);
    void PlusGravity();
    void MinusGravity();
    void HoldingUprightStates();
    void HoldFlatSetting();
    void HoldUpSetting();
    void OpenExplainPanel();
    void CloseExplainPanel();
    void SetNeutralPhoneAngle(float newAngle);
    static std::string SaveLocation();

    // The steering computation for a tilt reading, with this object's settings; public for tests.
    // The reading is first turned by the rest pose, and holding upright shifts it only while
    // there is none (a rest pose levels the upright angle already); a phone steered by touch
    // takes the reading as it is.
    void UpdateSteering(Vec3 reading);
    // The rest pose that readings are levelled from (RestPoseUI keeps and saves it); flat is none.
    void SetRestPose(Vec3 gravity);
    bool HasRestPose() const { return levelled_; }
    // "Level here" while holding upright: the measured angle becomes the upright angle, saved.
    void StoreNeutralPhoneAngle(float degrees);
    // "N1": one decimal place, halves rounded away from zero, with group separators.
    static std::string FormatN1(float value);

private:
    void ShowSensitivity();
    void ShowHoldingUpright();
    void ShowTheWayHome();
    bool InAPlayedScene() const;
    void TryToDeserializeData();
    void SerializeData();
    float Step() const;

    void ForgetRestPose();

    bool levelled_ = false;
    Quat levelling_;
    static inline float linearX_ = 0;
    static inline float linearY_ = 0;
};

}  // namespace nl
