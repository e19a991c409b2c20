// The pause panel's touch steering toggle: the choice it hands the device, its own save file, and
// the steering of a phone steered by touch.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>

#include "core/SaveGameData.h"
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/input/Device.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/UIImage.h"
#include "save/SaveTestSupport.h"
#include "support/DeviceControlsScope.h"
#include "support/EngineTest.h"
#include "support/TempDataFolder.h"
#include "tilt/RestPose.h"
#include "tilt/RestPoseUI.h"
#include "tilt/TiltSensitivityUI.h"
#include "tilt/TouchSteeringUI.h"

namespace nl {
namespace {

using Controls = Device::Controls;
using Choice = Device::TouchSteering;

class TouchSteeringTest : public test::EngineTest {
protected:
    void TearDown() override {
        settings->data.HoldingUprightEnabled = false;
        settings->SetRestPose(RestPose::Flat());
        settings->UpdateSteering({0, 0, -1});
        EngineTest::TearDown();
    }
    // A run of the game on a device: the settings canvas with its behaviours and the toggle, the
    // files read at its first frame.
    void start(Controls controls) {
        engine.reset();
        device_.emplace(controls);
        engine = std::make_unique<Engine>();
        SceneObject& canvas = engine->createObject("TiltSettings");
        settings = &canvas.addComponent<TiltSensitivityUI>();
        canvas.addComponent<RestPoseUI>();
        touch = &canvas.addComponent<TouchSteeringUI>();
        SceneObject& toggle = engine->createObject("TouchSteering");
        touch->TouchSteeringToggle = &toggle;
        touch->TouchSteeringTick = &toggle.addComponent<UIImage>();
        touch->TickedCircle = "ticked";
        touch->EmptyCircle = "empty";
        frame();
    }
    Device& device() { return *engine->system<Device>(); }
    bool toggleShown() { return touch->TouchSteeringToggle->activeFlag(); }
    const std::string& tick() { return touch->TouchSteeringTick->sprite; }

    test::TempDataFolder data{"nl-touchsteering"};
    std::optional<test::DeviceControlsScope> device_;
    TiltSensitivityUI* settings = nullptr;
    TouchSteeringUI* touch = nullptr;
};

// Until the player turns it, the device decides; the toggle shows what steers now, and only on a
// phone.
TEST_F(TouchSteeringTest, UntilChosenTheToggleShowsWhatTheDeviceDoes) {
    struct Case {
        const char* name;
        Controls controls;
        bool shown;
        const char* tick;
    } cases[] = {{"desktop", Controls::Desktop, false, "empty"},
                 {"phone that tilts", Controls::PhoneTilt, true, "empty"},
                 {"phone without a sensor", Controls::PhoneTouch, true, "ticked"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.controls);
        EXPECT_EQ(device().touchSteering(), Choice::Automatic);
        EXPECT_EQ(toggleShown(), c.shown);
        EXPECT_EQ(tick(), c.tick);
    }
    EXPECT_FALSE(SaveFile::exists(SaveGameData::TouchSteeringSaveLocation()))
        << "nothing is written until the player chooses";
}

// Turned off where the device steered by touch, it stays off in the next run, whatever the device
// would do; turned on where the phone tilts, it steers by touch from then on.
TEST_F(TouchSteeringTest, ThePlayersChoiceHoldsInTheNextRun) {
    struct Case {
        const char* name;
        Controls before;
        Choice chosen;
        const char* tick;
    } cases[] = {{"turned off without a sensor", Controls::PhoneTouch, Choice::Off, "empty"},
                 {"turned on with a sensor", Controls::PhoneTilt, Choice::On, "ticked"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(SaveGameData::TouchSteeringSaveLocation());
        start(c.before);
        touch->TouchSteeringStates();
        EXPECT_EQ(device().touchSteering(), c.chosen);
        EXPECT_EQ(tick(), c.tick);
        start(c.before);
        EXPECT_EQ(device().touchSteering(), c.chosen);
        EXPECT_EQ(tick(), c.tick);
        EXPECT_TRUE(touch->data.TouchSteeringChosen);
    }
    EXPECT_FALSE(SaveFile::exists(SaveGameData::TiltSettingsSaveLocation()));
    EXPECT_FALSE(SaveFile::exists(SaveGameData::RestPoseSaveLocation()));
}

TEST_F(TouchSteeringTest, ThePlayerIsToldOnceEver) {
    start(Controls::PhoneTouch);
    EXPECT_FALSE(device().touchSteeringTold());
    device().setTouchSteeringTold(true);  // the page said it
    frame();
    start(Controls::PhoneTouch);
    EXPECT_TRUE(device().touchSteeringTold()) << "not to be said again";
    EXPECT_EQ(device().touchSteering(), Choice::Automatic) << "telling is no choice";
}

TEST_F(TouchSteeringTest, ADamagedFileIsReportedAndLeavesTheChoiceToTheDevice) {
    test::Bytes damaged{0x00, 0x01, 0x02};
    test::writeBytes(SaveGameData::TouchSteeringSaveLocation(), damaged);
    LogCapture log;
    start(Controls::PhoneTouch);
    EXPECT_EQ(device().touchSteering(), Choice::Automatic);
    EXPECT_FALSE(device().touchSteeringTold());
    EXPECT_TRUE(log.contains(LogLevel::Error,
                             "Could not read " + SaveGameData::TouchSteeringSaveLocation()))
        << log.text();
    EXPECT_EQ(test::readBytes(SaveGameData::TouchSteeringSaveLocation() + ".unreadable"), damaged);
}

// Holding upright, or a rest pose, is how the phone is held: a thumb's drag steers from flat.
TEST_F(TouchSteeringTest, ADragSteersAsATiltFromFlatHoweverThePhoneIsHeld) {
    for (Controls c : {Controls::PhoneTilt, Controls::PhoneTouch}) {
        SCOPED_TRACE(c == Controls::PhoneTouch ? "by touch" : "by tilt");
        start(c);
        settings->HoldUpSetting();
        settings->UpdateSteering({0, 0, -1});
        EXPECT_NEAR(TiltSensitivityUI::LinearY(), c == Controls::PhoneTouch ? 0 : 0.7778f, 1e-4f);
        settings->SetRestPose({0, -0.5f, 0.866f});
        settings->UpdateSteering({0, 0, -1});
        EXPECT_EQ(std::abs(TiltSensitivityUI::LinearY()) < 1e-4f, c == Controls::PhoneTouch)
            << TiltSensitivityUI::LinearY();
    }
}

}  // namespace
}  // namespace nl
