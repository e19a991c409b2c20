// "Level here": the rest pose the player sets, the steering levelled from it, its file, and the
// vibration choice saved with it.
#include <gtest/gtest.h>

#include <cmath>

#include "core/SaveGameData.h"
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Quat.h"
#include "platform/input/Device.h"
#include "platform/input/Input.h"
#include "platform/input/TiltMapper.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/UIText.h"
#include "save/SaveTestSupport.h"
#include "support/CaseName.h"
#include "support/EngineTest.h"
#include "support/TempDataFolder.h"
#include "tilt/RestPoseUI.h"
#include "tilt/TiltSensitivityUI.h"

namespace nl {
namespace {

constexpr Vec3 kDown{0, 0, -1};
constexpr Vec3 kPlayersRight{1, 0, 0};  // the world's axes as the player faces the table
constexpr Vec3 kAwayFromPlayer{0, 1, 0};

// What a phone turned by `pose` (from lying flat in front of the player) reads: gravity in its
// own axes.
Vec3 readingOf(const Quat& pose) {
    return pose.inverse().rotate(kDown);
}
// Tilting is turning the phone about the player's two level axes, whatever the pose it starts
// from: right dips the screen's right edge, towards raises its top edge.
Quat tilted(const Quat& pose, Vec3 axis, float degrees) {
    return Quat::fromAxisAngle(axis, degrees) * pose;
}
Quat pitched(float degrees) {
    return Quat::fromAxisAngle(kPlayersRight, degrees);
}
Quat rolled(float degrees) {
    return Quat::fromAxisAngle(kAwayFromPlayer, degrees);
}

struct Tilt {
    const char* name;
    Vec3 axis;
    float degrees;
};
constexpr Tilt kTilts[] = {{"right", kAwayFromPlayer, 20},
                           {"left", kAwayFromPlayer, -20},
                           {"towards", kPlayersRight, 20},
                           {"away", kPlayersRight, -20}};

class RestPoseTest : public test::EngineTest {
protected:
    void SetUp() override { start(); }
    // The steering values outlive the engine: leave them at rest for the tests that follow.
    void TearDown() override {
        settings->SetRestPose(kDown);
        settings->data.HoldingUprightEnabled = false;
        steer(kDown);
        EngineTest::TearDown();
    }
    // A run of the game: the settings canvas with both behaviours, its files read at its first
    // frame.
    void start() {
        engine = std::make_unique<Engine>();
        SceneObject& canvas = engine->createObject("TiltSettings");
        settings = &canvas.addComponent<TiltSensitivityUI>();
        rest = &canvas.addComponent<RestPoseUI>();
        rest->LevelHereText = &canvas.addComponent<UIText>();
        frame();
    }
    void restart() {
        engine.reset();
        start();
    }
    Input& input() { return *engine->system<Input>(); }
    // Holds the phone as `reading` says (or as each frame's reading says) through "Level here".
    void levelHere(const std::function<Vec3(int)>& readingAt) {
        input().setAcceleration(readingAt(0));
        rest->LevelHere();
        for (int i = 1; rest->Measuring() && i < 600; ++i) {
            input().setAcceleration(readingAt(i));
            frame();
        }
        ASSERT_FALSE(rest->Measuring());
    }
    void levelHere(Vec3 reading) {
        levelHere([reading](int) { return reading; });
    }
    Vec2 steer(Vec3 reading) {
        settings->UpdateSteering(reading);
        return {TiltSensitivityUI::LinearX(), TiltSensitivityUI::LinearY()};
    }
    // The steering of each tilt from flat, holding flat, with no rest pose.
    std::vector<Vec2> fromFlat() {
        std::vector<Vec2> out;
        for (const Tilt& t : kTilts)
            out.push_back(steer(readingOf(tilted(Quat{}, t.axis, t.degrees))));
        return out;
    }

    test::TempDataFolder data{"nl-restpose"};
    TiltSensitivityUI* settings = nullptr;
    RestPoseUI* rest = nullptr;
};

struct RestCase {
    const char* name;
    Quat pose;        // the screen's pose at rest
    int screenAngle;  // browser cases: screen.orientation.angle; -1 reads the screen directly
    bool upright;     // holding upright when levelling
};
NL_CASE_PRINTS_ITS_NAME(RestCase)

// The device's own reading in the browser for a screen pose: the device is the screen turned
// back by the screen's angle, and reports the push that holds it up, in m/s².
Vec3 deviceMotionFor(const Quat& screenPose, int screenAngle) {
    Quat device = screenPose * Quat::fromAxisAngle({0, 0, 1}, static_cast<float>(screenAngle));
    return readingOf(device) * -9.81f;
}
Vec3 readingFor(const RestCase& c, const Quat& screenPose) {
    if (c.screenAngle < 0) return readingOf(screenPose);
    return TiltMapper::fromDeviceMotion(deviceMotionFor(screenPose, c.screenAngle), c.screenAngle);
}

class LevelledSteering : public RestPoseTest, public ::testing::WithParamInterface<RestCase> {};

TEST_P(LevelledSteering, TiltsFromTheRestPoseSteerAsTheSameTiltsFromFlat) {
    const RestCase& c = GetParam();
    std::vector<Vec2> expected = fromFlat();
    settings->data.HoldingUprightEnabled = c.upright;
    levelHere(readingFor(c, c.pose));
    for (std::size_t i = 0; i < std::size(kTilts); ++i) {
        SCOPED_TRACE(kTilts[i].name);
        Vec2 got = steer(readingFor(c, tilted(c.pose, kTilts[i].axis, kTilts[i].degrees)));
        EXPECT_NEAR(got.x, expected[i].x, 0.02f);
        EXPECT_NEAR(got.y, expected[i].y, 0.02f);
    }
    // Held still at the rest pose, nothing steers.
    Vec2 still = steer(readingFor(c, c.pose));
    EXPECT_NEAR(still.x, 0, 0.02f);
    EXPECT_NEAR(still.y, 0, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(
    RestPose, LevelledSteering,
    ::testing::Values(RestCase{"flat", Quat{}, -1, false},
                      RestCase{"upright_at_70", pitched(70), -1, true},
                      RestCase{"lying_on_the_back_face_down", pitched(180), -1, false},
                      RestCase{"lying_on_the_back_slightly_rolled", rolled(8) * pitched(175), -1,
                               false},
                      RestCase{"on_the_side_rolled_90", rolled(90), -1, false},
                      RestCase{"browser_portrait", pitched(40), 0, false},
                      RestCase{"browser_landscape_left", pitched(150), 90, false},
                      RestCase{"browser_upside_down", pitched(100), 180, false},
                      RestCase{"browser_landscape_right", rolled(-90), 270, false}));

TEST_F(RestPoseTest, LevellingWhileUprightStoresTheAngleInTheTiltSettings) {
    settings->data.HoldingUprightEnabled = true;
    levelHere(readingOf(pitched(70)));
    EXPECT_NEAR(settings->data.NeutralPhoneAngle, 70, 0.1f);
    auto stored = SaveGameData::LoadTiltSensitivityData();
    ASSERT_TRUE(stored);
    EXPECT_NEAR(stored->NeutralPhoneAngle, 70, 0.1f);
    EXPECT_TRUE(stored->HoldingUprightEnabled);
}

TEST_F(RestPoseTest, AShakenLevellingSaysSoAndKeepsTheOldPose) {
    levelHere(readingOf(pitched(180)));
    Vec2 before = steer(readingOf(tilted(pitched(180), kAwayFromPlayer, 20)));
    test::Bytes file = test::readBytes(SaveGameData::RestPoseSaveLocation());
    // Rocking 8 degrees either way of flat, frame by frame.
    levelHere([](int i) { return readingOf(rolled(i % 2 ? 8.0f : -8.0f)); });
    EXPECT_EQ(rest->LevelHereText->text, "Moved too much: level kept");
    Vec2 after = steer(readingOf(tilted(pitched(180), kAwayFromPlayer, 20)));
    EXPECT_FLOAT_EQ(after.x, before.x);
    EXPECT_FLOAT_EQ(after.y, before.y);
    EXPECT_EQ(test::readBytes(SaveGameData::RestPoseSaveLocation()), file);
}

TEST_F(RestPoseTest, AHandsTremorStillLevels) {
    levelHere([](int i) { return readingOf(pitched(i % 2 ? 71.5f : 68.5f)); });
    EXPECT_EQ(rest->LevelHereText->text, "Level set");
    EXPECT_TRUE(settings->HasRestPose());
}

TEST_F(RestPoseTest, ChoosingFlatOrUprightAgainDropsTheRestPose) {
    levelHere(readingOf(pitched(180)));
    settings->HoldUpSetting();
    EXPECT_FALSE(settings->HasRestPose());
    // Holding upright works as it did: the fixed shift of the upright angle.
    EXPECT_NEAR(steer(kDown).y, 0.7778f, 1e-4f);
    restart();
    EXPECT_FALSE(settings->HasRestPose());
}

TEST_F(RestPoseTest, TheRestPoseAndVibrationAreReadBackAfterARestart) {
    levelHere(readingOf(pitched(180)));
    rest->VibrationStates();
    Vec2 levelled = steer(readingOf(tilted(pitched(180), kAwayFromPlayer, 20)));
    restart();
    EXPECT_TRUE(settings->HasRestPose());
    EXPECT_FALSE(rest->data.VibrationEnabled);
    EXPECT_FALSE(engine->system<Device>()->vibrationOn());
    Vec2 again = steer(readingOf(tilted(pitched(180), kAwayFromPlayer, 20)));
    EXPECT_FLOAT_EQ(again.x, levelled.x);
    EXPECT_FLOAT_EQ(again.y, levelled.y);
}

TEST_F(RestPoseTest, AMissingOrDamagedFileMeansFlatAndVibrating) {
    EXPECT_FALSE(settings->HasRestPose());
    EXPECT_TRUE(engine->system<Device>()->vibrationOn());
    test::writeBytes(SaveGameData::RestPoseSaveLocation(), {0x00, 0x01, 0x02});
    LogCapture log;
    restart();
    EXPECT_FALSE(settings->HasRestPose());
    EXPECT_TRUE(engine->system<Device>()->vibrationOn());
    EXPECT_TRUE(
        log.contains(LogLevel::Error, "Could not read " + SaveGameData::RestPoseSaveLocation()));
    EXPECT_TRUE(SaveFile::exists(SaveGameData::RestPoseSaveLocation() + ".unreadable"));
}

TEST_F(RestPoseTest, VibrationOffSendsNoVibrationRequest) {
    int asked = 0;
    auto previous = Device::backend().vibrate;
    Device::backend().vibrate = [&asked] { ++asked; };
    Device& device = *engine->system<Device>();
    device.vibrate();
    rest->VibrationStates();
    device.vibrate();
    device.vibrate();
    Device::backend().vibrate = previous;
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(device.vibrationCount(), 1);
}

}  // namespace
}  // namespace nl
