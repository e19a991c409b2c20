#include "camera/LevelTransitionManager.h"
#include "core/SaveGameData.h"
#include "levels/goodbad/ChaseFixture.h"
#include "levels/goodbad/GoodBadLevelManager.h"

namespace nl::test {
namespace {

// Presses a button during a frame, after the physics steps, as a finger's tap is handled: the
// scene it loads replaces this one at the end of the same frame.
class TapDuringTheFrame : public Behaviour {
public:
    Ref<UIButton> button;
    void onFrame() override {
        if (UIButton* b = button.get()) b->click();
        button = {};
    }
};

// The good-and-bad house from its bedroom, with its first level already won: the level select
// into the hands cave, the glide into the candy jar chase, and back to the bedroom, which is now
// the happy room whose window leads to the ending.
class GoodBadHouse : public ChaseTest {
protected:
    std::string firstScene() const override { return "0_Bedroom"; }

    // The pressure house cleared and the first dream of this house won, as saved on disk.
    void progressSaved(int goodBadWon) {
        gm().GetVignetteData("House2_Pressure")->miniLevel = 3;
        gm().GetVignetteData("House1_GoodBad")->miniLevel = goodBadWon;
        ASSERT_TRUE(SaveGameData::SaveVignetteData(gm().VignetteWrapper));
        newRun();
    }
    bool inScene(const char* name) const { return engine->sceneName() == name; }
    bool flyTo(Vec2 target, float reach, float s = 15) {
        Autopilot pilot(*engine);
        bool arrived = runUntil([&] { return pilot.steer(target, reach); }, s);
        pilot.lieFlat();
        return arrived;
    }
    // Ready to play: the glide (if any) has landed and the spawn is over.
    void landed() {
        frame();
        ASSERT_TRUE(runUntil(
            [] {
                LevelTransitionManager* glide = LevelTransitionManager::Instance();
                return Player::ins && Player::ins->playerRb->simulated() &&
                       Player::ins->PlayerAnimator->currentState() == "Idle" &&
                       !(glide && glide->Transitioning());
            },
            6));
    }
    void bringInThePlayer() {
        click("BedroomCanvas/StarButton");
        frame();
        ASSERT_TRUE(Player::ins);
        landed();
    }
    // Through each sleeping flower, out to its fuel and back through it.
    void clearTheCave() {
        for (int i = 1; i <= 3; ++i) {
            SCOPED_TRACE("flower " + std::to_string(i));
            Vec2 flower = at("Flowers/Flower" + std::to_string(i));
            ASSERT_TRUE(flyTo(flower, 0.2f));
            ASSERT_TRUE(flyTo(at("DreamFuel/Fuel" + std::to_string(i)), 0.25f));
            runUntil([] { return Player::ins->Dreamfuel() > 0; }, 2);
            std::size_t before = engine->findAllWithTag("Enemy").size();
            Autopilot pilot(*engine);
            ASSERT_TRUE(runUntil(
                [&] {
                    pilot.steer(flower, 0.05f);
                    return engine->findAllWithTag("Enemy").size() < before;
                },
                8));
            pilot.lieFlat();
        }
    }
    void goOn() {
        ASSERT_TRUE(runUntil([&] { return gm().gameState == GameManager::GameState::WIN; }, 6));
        frames(30);
        GameObject* next = engine->find("GameManager/NextLvlCanvas/Panel/Buttons/Next");
        ASSERT_NE(next, nullptr);
        GameObject& finger = engine->createObject("Finger");
        finger.addComponent<TapDuringTheFrame>().button = next->getComponent<UIButton>();
        frame();
    }
};

TEST_F(GoodBadHouse, FromTheBedroomThroughTheCaveAndTheChaseBackToTheHappyRoomAndTheEnding) {
    progressSaved(1);
    LogCapture log;
    frames(2);
    ASSERT_TRUE(inScene("0_Bedroom"));
    EXPECT_EQ(gm().GetVignetteHouseLockState("House1_GoodBad"), 1);
    EXPECT_TRUE(engine->find("UnhappyDreamer"));
    bringInThePlayer();

    // The second jar of the level select opens the hands cave, without a glide.
    ASSERT_TRUE(engine->find("LevelSelect/Jar2"));
    Vec2 jar = at("LevelSelect/Jar2") + Vec2{0, 0.65f};
    // Up and over, clear of the dream bubble and of the first jar.
    ASSERT_TRUE(flyTo({playerAt().x, 2.6f}, 0.4f));
    ASSERT_TRUE(flyTo({jar.x, 2.6f}, 0.3f));
    flyTo(jar, 0.2f, 10);
    ASSERT_TRUE(runUntil([&] { return inScene("2_HandsCave"); }, 2));
    landed();
    EXPECT_TRUE(looping("handsbg"));
    EXPECT_FALSE(playing("gbbedbg"));
    EXPECT_FALSE(playing("sleeping"));
    clearTheCave();
    frames(2);
    ASSERT_TRUE(GoodBadLevelManager::instance->ClearedEnemies);
    flyTo(at("Dreamer") + Vec2{0, 0.6f}, 0.2f, 10);
    goOn();

    // The chase opens on the cave's last picture and glides into place.
    ASSERT_TRUE(inScene("3_CandyChase"));
    frame();
    ASSERT_TRUE(LevelTransitionManager::Instance());
    EXPECT_TRUE(LevelTransitionManager::Instance()->Transitioning()) << "the glide";
    landed();
    EXPECT_FALSE(playing("handsbg"));
    EXPECT_TRUE(looping("candybg"));
    ASSERT_TRUE(chase(kSteady, [&] { return !engine->find("Dreamcatcher") || gm().DieTimes > 0; }));
    ASSERT_EQ(gm().DieTimes, 0);
    goOn();

    // Home again: the house is completed and its bedroom is the happy room.
    ASSERT_TRUE(inScene("0_Bedroom"));
    frames(2);
    EXPECT_EQ(gm().GetVignetteHouseLockState("House1_GoodBad"), 2);
    AllVignetteData saved = SaveGameData::LoadVignetteData(gm().HouseNames());
    ASSERT_NE(saved.saved_Dictionary.find("House1_GoodBad"), nullptr);
    EXPECT_EQ(saved.saved_Dictionary.find("House1_GoodBad")->miniLevel, 3);
    EXPECT_TRUE(engine->find("HappyDreamer"));
    EXPECT_FALSE(engine->find("UnhappyDreamer"));
    EXPECT_TRUE(engine->find("OpenWindow"));
    EXPECT_FALSE(playing("candybg"));
    EXPECT_TRUE(looping("gbbedbg"));
    bringInThePlayer();
    EXPECT_NEAR(playerAt().x, at("HappySpawnPoint").x, 0.5f);

    // Out of the open window to the ending.
    flyTo(at("OpenWindow"), 0.3f, 10);
    ASSERT_TRUE(runUntil([&] { return inScene("EndingScene"); }, 2));
    EXPECT_EQ(log.count(LogLevel::Warning) + log.count(LogLevel::Error), 0) << log.text();
}

}  // namespace
}  // namespace nl::test
