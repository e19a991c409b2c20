#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "platform/core/Routine.h"
#include "tilt/RestPoseData.h"

namespace nl {

class RestPoseMeasurement;
class UIImage;
class UIText;

// The tilt settings' rest pose and vibration choice, beside the flat/upright choice on the
// settings canvas. "Level here" has the player hold the phone still while a ring fills; the
// average reading becomes the rest pose that every reading is levelled from. Both settings live
// in their own save file, which a missing or damaged copy of leaves flat and vibrating.
class RestPoseUI : public Behaviour {
public:
    Ref<UIImage> LevelHereRing;  // fills while the phone is held still
    Ref<UIText> LevelHereText;   // what the measurement came to
    Ref<UIImage> VibrationTick;  // the vibration toggle's circle
    std::string TickedCircle;
    std::string EmptyCircle;
    float measureSeconds = 1.0f;  // real seconds: the pause panel stops scaled time
    float steadySpread = 0.1f;    // g: the farthest a reading may stray from the average
    RestPoseData data;

    static void describe(Describe<RestPoseUI>& d);

    void onFirstFrame() override;

    void LevelHere();
    void VibrationStates();
    // Back to flat (the player chose flat or upright again); saved if it changed.
    void ForgetRestPose();
    bool Measuring() const { return measuring_; }

private:
    Routine Measure();
    void Finish(const RestPoseMeasurement& m);
    void Apply();
    void ShowVibration();
    void Say(const std::string& text);
    void Save();

    bool measuring_ = false;
};

}  // namespace nl
