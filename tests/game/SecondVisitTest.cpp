#include <string>
#include <vector>

#include "core/SaveGameData.h"
#include "game/WholeGame.h"
#include "platform/input/Device.h"
#include "platform/input/Input.h"

namespace nl::test {
namespace {

// The main menu reached a second time in a run, from the dream map: its own copies of the game
// manager and the sound table step aside, and its buttons reach the ones that stayed.
TEST_F(WholeGame, TheMainMenusButtonsWorkOnASecondVisit) {
    ASSERT_TRUE(SaveGameData::SaveVignetteTutorialCompleted({true}));
    newRun();
    LogCapture log;
    EXPECT_TRUE(brokenListeners().empty()) << ::testing::PrintToString(brokenListeners());
    startAndPlay(1);
    Ref<GameManager> first = GameManager::ins;

    Input& input = *engine->system<Input>();
    input.pressKey(Key::Escape);  // the developer's way back to the first scene
    frame();
    input.releaseKey(Key::Escape);
    frame();
    ASSERT_TRUE(inScene("MainMenu"));
    frame();
    EXPECT_EQ(GameManager::ins, first) << "the run's game manager stayed";
    EXPECT_TRUE(brokenListeners().empty()) << ::testing::PrintToString(brokenListeners());

    recorder->clearRequests();
    click("Menu/Quit");
    EXPECT_EQ(played(), (std::vector<std::string>{"button"}));
    EXPECT_TRUE(log.contains(LogLevel::Info, "QUIT!"));
    EXPECT_TRUE(engine->system<Device>()->quitRequested());

    recorder->clearRequests();
    click("Menu/Play");
    EXPECT_EQ(played(), (std::vector<std::string>{"button"}));
    EXPECT_TRUE(runUntil([&] { return inScene("Vignette"); }, 2)) << "through the loading screen";
    frames(30);
    EXPECT_EQ(log.count(LogLevel::Warning) + log.count(LogLevel::Error), 0) << log.text();
}

}  // namespace
}  // namespace nl::test
