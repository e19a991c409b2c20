#include "tilt/TiltSensitivityUI.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/SaveGameData.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Device.h"
#include "platform/input/Input.h"
#include "platform/input/Key.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "tilt/RestPose.h"
#include "tilt/RestPoseUI.h"

namespace nl {

NL_COMPONENT(TiltSensitivityUI);

void TiltSensitivityUI::describe(Describe<TiltSensitivityUI>& d) {
    d.ignore("TiltSensiCanvas");
    NL_FIELDS(d, HoldingUprightEmptyCricle, HoldingUprightTickedCricle, sensitivityIncrements,
              sensitivityMin, sensitivityMax, data, SetttingButton, holdFlatGraphics,
              holdUprightGraphics, PausePanel);
    d.ignore("PlusButton");
    d.ignore("MinusButton");
    NL_FIELDS(d, GravityNumbers, HoldingUpright, HoldingUprightExplainPanel, HomeButton,
              MainMenuButton);
    d.op("Pause", &TiltSensitivityUI::Pause)
        .op("Resume", &TiltSensitivityUI::Resume)
        .op("RestartCurrentLevel", &TiltSensitivityUI::RestartCurrentLevel)
        .op("HomeButtonAnimation", &TiltSensitivityUI::HomeButtonAnimation)
        .op("GoToVignette", &TiltSensitivityUI::GoToVignette)
        .op("GoToMainMenu", &TiltSensitivityUI::GoToMainMenu)
        .op("LoadScene", &TiltSensitivityUI::LoadScene)
        .op("PlusGravity", &TiltSensitivityUI::PlusGravity)
        .op("MinusGravity", &TiltSensitivityUI::MinusGravity)
        .op("HoldingUprightStates", &TiltSensitivityUI::HoldingUprightStates)
        .op("HoldFlatSetting", &TiltSensitivityUI::HoldFlatSetting)
        .op("HoldUpSetting", &TiltSensitivityUI::HoldUpSetting)
        .op("OpenExplainPanel", &TiltSensitivityUI::OpenExplainPanel)
        .op("CloseExplainPanel", &TiltSensitivityUI::CloseExplainPanel)
        .op("SetNeutralPhoneAngle", &TiltSensitivityUI::SetNeutralPhoneAngle);
}

namespace {
void show(const Ref<SceneObject>& o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

// The first object created keeps the static reference; a later one does not replace it while it
// lives.
void TiltSensitivityUI::onCreate() {
    if (!instance) instance = this;
}

void TiltSensitivityUI::onFirstFrame() {
    TryToDeserializeData();
    show(PausePanel, false);
    ShowSensitivity();
    SetNeutralPhoneAngle(data.NeutralPhoneAngle);
    TiltSensiAnimator = getComponent<Animator>();
    ShowHoldingUpright();
    // A scene never opens under the pause panel, whatever key or button left the last one.
    engine().sceneLoaded.add(
        [this](const std::string&, int) {
            if (PausePanel && PausePanel->activeFlag()) Resume();
        },
        this);
    engine().hiddenChanged.add(
        [this](bool hidden) {
            if (hidden) PauseWhileAway();
        },
        this);
}

void TiltSensitivityUI::onDestroy() {
    engine().sceneLoaded.removeOwner(this);
    engine().hiddenChanged.removeOwner(this);
}

// A player called away finds the game where they left it, paused, and goes on when they choose.
// A scene already held (a won or lost level's panel) stays as it is.
void TiltSensitivityUI::PauseWhileAway() {
    if (!InAPlayedScene() || (PausePanel && PausePanel->activeFlag())) return;
    if (engine().time().timeScale() == 0) return;
    GameManager* gm = GameManager::ins.get();
    if (gm && gm->gameState != GameManager::GameState::RUNNING) return;
    Pause();
}

void TiltSensitivityUI::onFrame() {
    Input* input = engine().system<Input>();
    if (input) UpdateSteering(input->acceleration());
    bool played = InAPlayedScene();
    if (SetttingButton && SetttingButton->activeFlag() != played) SetttingButton->setActive(played);
    // On a desktop, Escape is the pause button, as players expect.
    if (played && input && input->keyDown(Key::Escape)) Pause();
}

// The menus and the loading screen have no pause: only scenes with a level manager are played.
bool TiltSensitivityUI::InAPlayedScene() const {
    return LevelManager::BaseInstance() != nullptr;
}

// A thumb's drag reads as a tilt from flat already: neither the rest pose nor the upright angle,
// which are how the phone is held, applies to it.
void TiltSensitivityUI::UpdateSteering(Vec3 reading) {
    constexpr float pi = 3.1415927f;
    Device* device = engine().system<Device>();
    bool byTouch = device && device->controls() == Device::Controls::PhoneTouch;
    bool levelled = levelled_ && !byTouch;
    Vec3 a = levelled ? levelling_.rotate(reading) : reading;
    float s = data.Sensitivity;
    float u = data.HoldingUprightEnabled && !levelled_ && !byTouch ? tiltAdjustmentFactor : 0.0f;
    linearX_ = std::clamp(2 * s * std::asin(std::clamp(a.x, -1.0f, 1.0f)) / pi, -1.0f, 1.0f);
    linearY_ = std::clamp(2 * s * std::asin(std::clamp(a.y, -1.0f, 1.0f)) / pi + u, -1.0f, 1.0f);
}

void TiltSensitivityUI::SetNeutralPhoneAngle(float newAngle) {
    data.NeutralPhoneAngle = std::clamp(newAngle, TiltSensitivityData::kNeutralPhoneAngleMin,
                                        TiltSensitivityData::kNeutralPhoneAngleMax);
    tiltAdjustmentFactor = data.NeutralPhoneAngle / TiltSensitivityData::kNeutralPhoneAngleMax;
}

void TiltSensitivityUI::SetRestPose(Vec3 gravity) {
    levelled_ = gravity.normalized() != RestPose::Flat();
    levelling_ = levelled_ ? RestPose::Levelling(gravity) : Quat{};
}

void TiltSensitivityUI::StoreNeutralPhoneAngle(float degrees) {
    SetNeutralPhoneAngle(degrees);
    SerializeData();
}

// Choosing flat or upright means holding the phone that way again: a rest pose would undo it.
void TiltSensitivityUI::ForgetRestPose() {
    if (RestPoseUI* rest = getComponent<RestPoseUI>()) rest->ForgetRestPose();
    SetRestPose(RestPose::Flat());
}

void TiltSensitivityUI::Pause() {
    Time& time = engine().time();
    if (time.timeScale() == 0 && GameManager::restarted) {
        Resume();
        return;
    }
    time.setTimeScale(0);
    ShowTheWayHome();
    show(PausePanel, true);
    if (Animator* a = TiltSensiAnimator.get()) a->setTrigger("PauseShow");
    GameManager::restarted = true;
    if (SceneObject* onboarding = engine().find("TiltOnboardingCanvas"))
        onboarding->setActive(false);
}

// The dream map is home already: its panel offers the main menu in the home button's place.
void TiltSensitivityUI::ShowTheWayHome() {
    bool onTheMap = engine().sceneName() == "Vignette";
    show(HomeButton, !onTheMap);
    show(MainMenuButton, onTheMap);
}

void TiltSensitivityUI::Resume() {
    engine().time().setTimeScale(1);
    show(PausePanel, false);
}

namespace {
// Does nothing in scenes without a level manager, such as the menus.
void resetCheckpoints() {
    if (LevelManager* lm = LevelManager::BaseInstance()) lm->ResetCheckpoints();
}
}  // namespace

// Time has to run again before the level restarts, and the checkpoints are cleared so that the new
// attempt does not begin from one.
void TiltSensitivityUI::RestartCurrentLevel() {
    Resume();
    resetCheckpoints();
    if (GameManager* gm = GameManager::ins.get()) gm->RestartCurrentLevel();
    GameManager::restarted = true;
}

// Loads no scene itself; it only sets the animator's trigger. Resume restores the time scale that
// Pause had set to 0.
void TiltSensitivityUI::HomeButtonAnimation() {
    resetCheckpoints();
    if (Animator* a = TiltSensiAnimator.get()) a->setTrigger("BackToMain");
    GameManager::restarted = true;
    Resume();
}

void TiltSensitivityUI::GoToVignette() {
    engine().loadScene("Vignette");
    Resume();
    show(PausePanel, false);
}

void TiltSensitivityUI::GoToMainMenu() {
    resetCheckpoints();
    Resume();
    engine().loadScene(0);
}

// The checkpoints are reset before the load is requested, while the level being left still has its
// manager.
void TiltSensitivityUI::LoadScene(const std::string& sceneName) {
    resetCheckpoints();
    engine().time().setTimeScale(1);
    show(PausePanel, false);
    engine().loadScene(sceneName);
    if (GameManager* gm = GameManager::ins.get()) gm->UnPausePlayer();
}

// With the default range this is (3.0 - 0.5) / 10 = 0.25. sensitivityIncrements must not be zero.
float TiltSensitivityUI::Step() const {
    return (sensitivityMax - sensitivityMin) / static_cast<float>(sensitivityIncrements);
}

void TiltSensitivityUI::PlusGravity() {
    // The clamp shortens the last step, as 2.9 + 0.25 stops at 3.0, and it also brings a loaded
    // value from outside the range back into it.
    data.Sensitivity = std::clamp(data.Sensitivity + Step(), sensitivityMin, sensitivityMax);
    ShowSensitivity();
    SerializeData();
}

void TiltSensitivityUI::MinusGravity() {
    data.Sensitivity = std::clamp(data.Sensitivity - Step(), sensitivityMin, sensitivityMax);
    ShowSensitivity();
    SerializeData();
}

// The tick circle and the two hold buttons set one setting, and all of them show it.
void TiltSensitivityUI::HoldingUprightStates() {
    data.HoldingUprightEnabled = !data.HoldingUprightEnabled;
    ForgetRestPose();
    ShowHoldingUpright();
    SerializeData();
}

void TiltSensitivityUI::HoldFlatSetting() {
    data.HoldingUprightEnabled = false;
    ForgetRestPose();
    ShowHoldingUpright();
    SerializeData();
}

void TiltSensitivityUI::HoldUpSetting() {
    data.HoldingUprightEnabled = true;
    ForgetRestPose();
    ShowHoldingUpright();
    SerializeData();
}

void TiltSensitivityUI::ShowHoldingUpright() {
    bool upright = data.HoldingUprightEnabled;
    show(holdFlatGraphics, !upright);
    show(holdUprightGraphics, upright);
    // The circle's image sits on the first child, so the child count is checked before that child
    // is taken.
    if (HoldingUpright && HoldingUpright->transform().childCount() > 0)
        if (auto* image = HoldingUpright->transform().child(0)->object().getComponent<UIImage>())
            image->sprite = upright ? HoldingUprightTickedCricle : HoldingUprightEmptyCricle;
}

void TiltSensitivityUI::OpenExplainPanel() {
    show(HoldingUprightExplainPanel, true);
}
void TiltSensitivityUI::CloseExplainPanel() {
    show(HoldingUprightExplainPanel, false);
}

std::string TiltSensitivityUI::SaveLocation() {
    return SaveGameData::TiltSettingsSaveLocation();
}

std::string TiltSensitivityUI::FormatN1(float value) {
    // printf rounds halves to even; "N1" rounds them away from zero. A float times ten is exact
    // in a double, so std::round sees the true half.
    double tenths = std::round(static_cast<double>(value) * 10.0);
    // Even the largest float, with 39 digits before the dot, fits in this buffer.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f", tenths / 10.0);
    std::string s = buf;
    // Group the whole part in thousands, as the "N1" format does.
    std::size_t start = s[0] == '-' ? 1 : 0;
    std::size_t dot = s.find('.');
    // Works from the dot to the left, so an insertion never moves the positions still to be
    // visited. For "1234567.0" commas go in at 4 and then at 1, giving "1,234,567.0". The start
    // offset keeps a comma from following the minus sign in "-123.0".
    for (std::size_t i = dot; i > start + 3; i -= 3)
        s.insert(i - 3, ",");
    return s;
}

void TiltSensitivityUI::ShowSensitivity() {
    if (UIText* t = GravityNumbers.get()) t->show("{0}", {FormatN1(data.Sensitivity)});
}

void TiltSensitivityUI::TryToDeserializeData() {
    if (auto stored = SaveGameData::LoadTiltSensitivityData(sensitivityMin, sensitivityMax))
        data = *stored;
}

void TiltSensitivityUI::SerializeData() {
    SaveGameData::SaveTiltSensitivityData(data);
}

}  // namespace nl
