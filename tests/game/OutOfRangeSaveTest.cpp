#include <cmath>
#include <cstdint>
#include <string>

#include "core/SaveGameData.h"
#include "game/WholeGame.h"
#include "platform/input/Input.h"
#include "platform/ui/UIText.h"
#include "tilt/TiltSensitivityUI.h"

namespace nl::test {
namespace {

// Save files that are well formed but hold values the game never writes: a sensitivity of 0,
// which would leave the steering dead, an angle past upright, and house progress far outside the
// three levels a house has. The game says what it found, plays on with the nearest sound values,
// and its next save writes those.
TEST_F(WholeGame, SavedValuesOutOfTheirRangeAreBroughtIntoItAndTheGamePlays) {
    AllVignetteData progress;
    progress.saved_Dictionary.Add("House2_Pressure", {0, INT32_MAX});
    progress.saved_Dictionary.Add("House1_GoodBad", {0, INT32_MIN});
    ASSERT_TRUE(SaveGameData::SaveVignetteData(progress));
    ASSERT_TRUE(SaveGameData::SaveVignetteTutorialCompleted({true}));
    TiltSensitivityData settings;
    settings.Sensitivity = 0;
    settings.NeutralPhoneAngle = 120;
    ASSERT_TRUE(SaveGameData::SaveTiltSensitivityData(settings));
    LogCapture log;
    newRun();
    startAndPlay(1);

    const std::string progressFile = SaveGameData::VignetteSaveLocation();
    const std::string tiltFile = SaveGameData::TiltSettingsSaveLocation();
    for (const std::string& warning :
         {progressFile + ": the miniLevel of \"House2_Pressure\" is 2147483647, outside 0 to 3",
          progressFile + ": the miniLevel of \"House1_GoodBad\" is -2147483648, outside 0 to 3",
          tiltFile + ": Sensitivity is 0, outside 0.5 to 3",
          tiltFile + ": NeutralPhoneAngle is 120, outside 0 to 90"})
        EXPECT_TRUE(log.contains(LogLevel::Warning, warning)) << warning << "\n" << log.text();
    EXPECT_EQ(log.count(LogLevel::Warning) + log.count(LogLevel::Error), 4) << log.text();

    // Every level of the pressure house won, none of the other's: the map shows it so.
    EXPECT_EQ(gm().GetVignetteHouseLockState("House2_Pressure"), 2);
    EXPECT_EQ(gm().GetVignetteHouseLockState("House1_GoodBad"), 1);
    TiltSensitivityUI& tilt = *TiltSensitivityUI::Ins();
    EXPECT_EQ(tilt.GravityNumbers->text, "0.5");

    // The phone tilted 30 degrees to the right steers the player to the right.
    ASSERT_TRUE(runUntil(playerMayMove, 3));
    float from = playerAt().x;
    engine->system<Input>()->setAcceleration({0.5f, 0, -std::sqrt(0.75f)});
    frames(60);
    engine->system<Input>()->setAcceleration({0, 0, -1});
    EXPECT_GT(playerAt().x - from, 1.0f) << "the steering works";

    // The next save of each file writes the sound values.
    EXPECT_EQ(*gm().VignetteWrapper.saved_Dictionary.find("House2_Pressure"), (VignetteData{0, 3}));
    EXPECT_EQ(*gm().VignetteWrapper.saved_Dictionary.find("House1_GoodBad"), (VignetteData{0, 0}));
    tilt.PlusGravity();
    auto saved = SaveGameData::LoadTiltSensitivityData();
    ASSERT_TRUE(saved);
    EXPECT_FLOAT_EQ(saved->Sensitivity, 0.75f);
    EXPECT_EQ(saved->NeutralPhoneAngle, 90);
}

}  // namespace
}  // namespace nl::test
