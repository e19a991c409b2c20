/*
 * Measures how the player holds the phone and keeps the result, with the vibration choice, in one
 * saved record. Measure gathers a reading per frame and hands them to Finish, which either refuses
 * them or stores their average direction. A change by the player goes through Apply, which pushes
 * the record to TiltSensitivityUI and the Device, and then Save, so that the running game and the
 * file agree.
 */
#include "tilt/RestPoseUI.h"

#include <algorithm>

#include "core/SaveGameData.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Device.h"
#include "platform/input/Input.h"
#include "platform/ui/Translatable.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "tilt/RestPose.h"
#include "tilt/RestPoseMeasurement.h"
#include "tilt/TiltSensitivityUI.h"

namespace nl {

NL_COMPONENT(RestPoseUI);

void RestPoseUI::describe(Describe<RestPoseUI>& d) {
    NL_FIELDS(d, LevelHereRing, LevelHereText, VibrationTick, TickedCircle, EmptyCircle,
              measureSeconds, steadySpread, data);
    d.op("LevelHere", &RestPoseUI::LevelHere).op("VibrationStates", &RestPoseUI::VibrationStates);
}

void RestPoseUI::onFirstFrame() {
    if (auto stored = SaveGameData::LoadRestPoseData()) data = *stored;
    if (UIImage* ring = LevelHereRing.get()) ring->filled = 0;
    Apply();
}

void RestPoseUI::LevelHere() {
    if (measuring_) return;
    start(Measure());
}

Routine RestPoseUI::Measure() {
    measuring_ = true;
    Say(translatable("Hold still"));
    RestPoseMeasurement m;
    double began = engine().time().realTime();
    for (;;) {
        float share = static_cast<float>(engine().time().realTime() - began) / measureSeconds;
        // The ring is capped, the share is not: with measureSeconds at 1, a late frame at 1.2 s
        // shows a full ring, adds its reading and then ends the loop.
        if (UIImage* ring = LevelHereRing.get()) ring->filled = std::min(share, 1.0f);
        if (Input* input = engine().system<Input>()) m.add(input->acceleration());
        if (share >= 1) break;
        co_await nextFrame();
    }
    Finish(m);
    measuring_ = false;
}

void RestPoseUI::Finish(const RestPoseMeasurement& m) {
    if (UIImage* ring = LevelHereRing.get()) ring->filled = 0;
    Vec3 gravity = m.average();
    // Without an Input system no reading was added and the measurement is empty. An average
    // shorter than 0.5 is refused even when steady, since its direction would say little about
    // gravity.
    if (m.empty() || m.spread() > steadySpread || gravity.length() < 0.5f) {
        Say(translatable("Moved too much: level kept"));
        return;
    }
    data.SetGravity(gravity.normalized());
    TiltSensitivityUI* tilt = getComponent<TiltSensitivityUI>();
    // StoreNeutralPhoneAngle saves the tilt settings itself; Save below writes only this record.
    // Steering leaves the angle out while a rest pose holds and uses it again once the pose is
    // forgotten.
    if (tilt && tilt->data.HoldingUprightEnabled)
        tilt->StoreNeutralPhoneAngle(RestPose::PitchDegrees(gravity));
    Apply();
    Save();
    Say(translatable("Level set"));
}

void RestPoseUI::VibrationStates() {
    data.VibrationEnabled = !data.VibrationEnabled;
    Apply();
    Save();
}

void RestPoseUI::ForgetRestPose() {
    if (data.Gravity() == RestPose::Flat()) return;
    data.SetGravity(RestPose::Flat());
    Apply();
    Save();
    Say("");
}

void RestPoseUI::Apply() {
    if (TiltSensitivityUI* tilt = getComponent<TiltSensitivityUI>())
        tilt->SetRestPose(data.Gravity());
    if (Device* device = engine().system<Device>()) device->setVibrationOn(data.VibrationEnabled);
    ShowVibration();
}

void RestPoseUI::ShowVibration() {
    if (UIImage* tick = VibrationTick.get())
        tick->sprite = data.VibrationEnabled ? TickedCircle : EmptyCircle;
}

void RestPoseUI::Say(const std::string& text) {
    if (UIText* t = LevelHereText.get()) t->text = text;
}

void RestPoseUI::Save() {
    SaveGameData::SaveRestPoseData(data);
}

}  // namespace nl
