#include "map/SeedGrow.h"
#include "platform/input/Input.h"
#include "platform/ui/UIText.h"
#include "support/CaseName.h"
#include "support/PlayTest.h"

namespace nl::test {
namespace {

// What the game tells the player, in the real scenes: the map's and the bedroom's hints and the
// panel between a bedroom and its dream.
class Guidance : public PlayTest {
protected:
    std::string firstScene() const override { return "EndingScene"; }

    void open(const std::string& scene, int pressureWon = 0) {
        ASSERT_TRUE(engine->loadSceneNow(scene));
        GameManager::ins->GetVignetteData("House2_Pressure")->miniLevel = pressureWon;
        frames(2);
    }
    // A bedroom as a player reaches it: the house's progress saved before the room opens.
    void openWon(const std::string& scene, const std::string& house, int won) {
        for (const char* h : {"House2_Pressure", "House1_GoodBad"})
            GameManager::ins->GetVignetteData(h)->miniLevel = 3;
        GameManager::ins->GetVignetteData(house)->miniLevel = won;
        ASSERT_TRUE(engine->loadSceneNow(scene));
        frames(2);
    }
    std::string text(const std::string& path) const {
        SceneObject* o = engine->find(path);
        UIText* t = o ? o->getComponent<UIText>() : nullptr;
        return t ? t->text : "(not shown)";
    }
    // Every text the player can read under an object.
    std::vector<std::string> shownTexts(SceneObject& root) const {
        std::vector<std::string> out;
        for (UIText* t : engine->findComponents<UIText>())
            for (SceneObject* o = &t->object(); o; o = o->parentObject())
                if (o == &root) out.push_back(t->text);
        return out;
    }
    // The bedroom's star tapped, and the spawn over.
    void callTheDreamwalker() {
        click("BedroomCanvas/StarButton");
        frames(1);
        ASSERT_TRUE(Player::ins);
        for (int i = 0; i < 120 && !Player::ins->playerRb->simulated(); ++i)
            frames(1);
    }
};

struct HintCase {
    const char* name;
    int pressureWon;
    const char* hint;
};
NL_CASE_PRINTS_ITS_NAME(HintCase)

class BedroomHints : public Guidance, public ::testing::WithParamInterface<HintCase> {};

TEST_P(BedroomHints, NameOnlyTheWaysTheRoomOffers) {
    open("0_BedRoom", GetParam().pressureWon);
    callTheDreamwalker();
    frames(1);
    EXPECT_EQ(text("BedroomCanvas/FlyHint/Text"), GetParam().hint);
}

INSTANTIATE_TEST_SUITE_P(
    Map, BedroomHints,
    ::testing::Values(
        HintCase{"NothingPlayedYet", 0, "Tilt to fly into the child's dream."},
        HintCase{"ADreamPlayed", 1,
                 "Tilt to fly into the child's dream or into a jar to play a dream again."},
        HintCase{"TheHouseCompleted", 3,
                 "Tilt to fly into a jar to play a dream again or out of the open window."}));

struct FinishedRoomCase {
    const char* name;
    const char* scene;
    const char* house;
};
NL_CASE_PRINTS_ITS_NAME(FinishedRoomCase)

class FinishedRooms : public Guidance, public ::testing::WithParamInterface<FinishedRoomCase> {};

// Both houses finished, as the ending finds them: neither room speaks of a dream to fly into,
// from the first frame the dreamwalker can fly on.
TEST_P(FinishedRooms, SpeakOnlyOfTheJarsAndTheOpenWindow) {
    openWon(GetParam().scene, GetParam().house, 3);
    EXPECT_EQ(text("BedroomCanvas/Hint/Text").find("The window is open"), 0u)
        << text("BedroomCanvas/Hint/Text");
    click("BedroomCanvas/StarButton");
    for (int i = 0; i < 240; ++i) {
        frames(1);
        if (!engine->find("BedroomCanvas/FlyHint")) continue;
        EXPECT_EQ(text("BedroomCanvas/FlyHint/Text").find("child's dream"), std::string::npos)
            << "frame " << i << ": " << text("BedroomCanvas/FlyHint/Text");
    }
    ASSERT_TRUE(engine->find("BedroomCanvas/FlyHint"));
}

INSTANTIATE_TEST_SUITE_P(
    Map, FinishedRooms,
    ::testing::Values(FinishedRoomCase{"Pressure", "0_BedRoom", "House2_Pressure"},
                      FinishedRoomCase{"GoodBad", "0_Bedroom", "House1_GoodBad"}));

// Into the dream from the bedroom: the panel speaks of the dream ahead, not of a nightmare
// cleared. The dream cannot be opened (the house names a scene that is not built): the bedroom
// starts again, and the player gets a dreamwalker again and can fly.
TEST_F(Guidance, ADreamThatCannotOpenLeavesTheBedroomPlayable) {
    open("0_BedRoom");
    std::vector<House>& houses = GameManager::ins->houseHierarchy;
    ASSERT_FALSE(houses.empty() || houses[0].levels.empty());
    ASSERT_EQ(houses[0].bedroomSceneName, "0_BedRoom");
    houses[0].levels[0].levelSceneName = "P1_NotBuilt";
    callTheDreamwalker();
    PilotHand pilot(*engine);
    Vec2 door = engine->find("UnhappyDreamer/DreamDoor")->transform().position().xy();
    for (int i = 0; i < 600 && !pilot.steer(door, 0.2f); ++i)
        frames(1);
    pilot.lieFlat();
    GameManager& gm = *GameManager::ins;
    for (int i = 0; i < 240 && gm.gameState != GameManager::GameState::WIN; ++i)
        frames(1);
    ASSERT_EQ(gm.gameState, GameManager::GameState::WIN);
    std::vector<std::string> panel = shownTexts(*gm.NextLvl);
    EXPECT_NE(std::find(panel.begin(), panel.end(), "Into the dream"), panel.end());
    EXPECT_EQ(std::find(panel.begin(), panel.end(), "Nightmare cleared"), panel.end())
        << "nothing was cleared yet";

    LogCapture log;
    click("GameManager/NextLvlCanvas/Panel/Buttons/Next");
    frames(2);
    EXPECT_TRUE(log.contains(LogLevel::Error, "\"P1_NotBuilt\"")) << log.text();
    EXPECT_EQ(engine->sceneName(), "0_BedRoom");
    EXPECT_FALSE(gm.NextLvl->activeFlag());
    EXPECT_EQ(engine->time().timeScale(), 1);
    callTheDreamwalker();
    Vec3 from = Player::ins->transform().position();
    engine->system<Input>()->setAcceleration({0.5f, 0.5f, -0.7f});
    seconds(0.5f);
    EXPECT_GT(Vec3::distance(Player::ins->transform().position(), from), 0.5f) << "it flies";
}

// The map's last seed: the player is told the tutorial is over and where to go.
TEST_F(Guidance, TheLastSeedPointsToTheOpenHouse) {
    open("Vignette");
    EXPECT_FALSE(engine->find("MapCanvas/TutorialDone/Banner"));
    std::vector<SeedGrow*> seeds = engine->findComponents<SeedGrow>();
    ASSERT_EQ(seeds.size(), 8u);
    for (std::size_t i = 0; i + 1 < seeds.size(); ++i)
        seeds[i]->onSeedGrow.fire();
    frames(1);
    EXPECT_FALSE(engine->find("MapCanvas/TutorialDone/Banner")) << "one seed to go";
    seeds.back()->onSeedGrow.fire();
    frames(1);
    std::string said = text("MapCanvas/TutorialDone/Banner/Text");
    EXPECT_NE(said.find("eight seeds"), std::string::npos) << said;
    EXPECT_NE(said.find("open house"), std::string::npos) << said;
    seconds(9);
    EXPECT_FALSE(engine->find("MapCanvas/TutorialDone/Banner")) << "it goes after a while";

    // The next visit starts with the tutorial done: nothing to announce.
    open("Vignette");
    seconds(1);
    EXPECT_FALSE(engine->find("MapCanvas/TutorialDone/Banner"));
}

}  // namespace
}  // namespace nl::test
