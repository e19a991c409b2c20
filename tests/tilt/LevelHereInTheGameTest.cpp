// "Level here" as a player meets it: in the bedroom of the good-and-bad house, with the real
// settings canvas of the game manager, through the pause panel's buttons.
#include <gtest/gtest.h>

#include "core/SaveGameData.h"
#include "platform/core/Quat.h"
#include "platform/input/Device.h"
#include "platform/input/Input.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "support/PlayTest.h"
#include "tilt/TiltSensitivityUI.h"

namespace nl::test {
namespace {

const std::string kCard = "GameManager/TiltSensiCanvas/PausePanel/Card/";

// Lying on one's back, the phone above the face with its screen tipped 30 degrees past facing
// down; and that pose turned 20 degrees to the right about the player's forward axis.
Vec3 lying() {
    return Quat::fromAxisAngle({1, 0, 0}, 150).inverse().rotate({0, 0, -1});
}
Vec3 lyingTiltedRight() {
    Quat pose = Quat::fromAxisAngle({0, 1, 0}, 20) * Quat::fromAxisAngle({1, 0, 0}, 150);
    return pose.inverse().rotate({0, 0, -1});
}

class LevelHereInTheGame : public PlayTest {
protected:
    std::string firstScene() const override { return "0_Bedroom"; }
    void TearDown() override {
        engine->system<Input>()->setAcceleration({0, 0, -1});
        frame();
        PlayTest::TearDown();
    }
    void holdThePhone(Vec3 reading) { engine->system<Input>()->setAcceleration(reading); }
    void pause() {
        click("GameManager/TiltSensiCanvas/SettingButton");
        frame();
    }
    std::string said() {
        return engine->find(kCard + "LevelHereText")->getComponent<UIText>()->text;
    }
    float ring() { return engine->find(kCard + "LevelHereRing")->getComponent<UIImage>()->filled; }
};

TEST_F(LevelHereInTheGame, LyingDownTheRestPoseIsLevelAndTiltsFromItSteer) {
    frames(2);
    ASSERT_NO_FATAL_FAILURE(theStarBringsThePlayerIn(3));
    holdThePhone(lying());
    frame();
    EXPECT_LT(TiltSensitivityUI::LinearY(), -0.5f) << "unlevelled, lying down steers hard down";

    pause();
    click(kCard + "LevelHere");
    frames(30);
    EXPECT_EQ(said(), "Hold still");
    EXPECT_GT(ring(), 0.3f);
    EXPECT_LT(ring(), 0.7f);
    frames(35);
    EXPECT_EQ(said(), "Level set");
    click(kCard + "Resume");
    frame();
    EXPECT_NEAR(TiltSensitivityUI::LinearX(), 0, 0.02f);
    EXPECT_NEAR(TiltSensitivityUI::LinearY(), 0, 0.02f);

    Vec2 from = playerAt();
    holdThePhone(lyingTiltedRight());
    seconds(1);
    EXPECT_NEAR(TiltSensitivityUI::LinearX(), 0.349f, 0.02f) << "as 20 degrees right from flat";
    EXPECT_NEAR(TiltSensitivityUI::LinearY(), 0, 0.02f);
    EXPECT_GT(playerAt().x - from.x, 0.5f) << "the dreamwalker goes right";

    // The next run of the game reads the pose back from its file.
    newRun();
    frames(2);
    holdThePhone(lying());
    frame();
    EXPECT_NEAR(TiltSensitivityUI::LinearY(), 0, 0.02f);
}

TEST_F(LevelHereInTheGame, VibrationTurnedOffStaysOffInTheNextRun) {
    frames(2);
    pause();
    click(kCard + "Vibration");
    frame();
    EXPECT_FALSE(engine->system<Device>()->vibrationOn());
    EXPECT_EQ(engine->find(kCard + "Vibration/Tick")->getComponent<UIImage>()->sprite,
              "ui_circle_empty");
    newRun();
    frames(2);
    Device& device = *engine->system<Device>();
    EXPECT_FALSE(device.vibrationOn());
    device.vibrate();
    EXPECT_EQ(device.vibrationCount(), 0) << "no vibration is asked of the device";
}

}  // namespace
}  // namespace nl::test
