#include "autoplay/CavePlan.h"
#include "autoplay/LaserPlan.h"
#include "autoplay/PilotHand.h"
#include "camera/FollowPlayer.h"
#include "camera/LevelTransitionManager.h"
#include "camera/TransitionScreenshotter.h"
#include "core/SaveGameData.h"
#include "levels/goodbad/ChaseFixture.h"
#include "levels/goodbad/FreshLaserPieces.h"
#include "levels/goodbad/GoodBadLevelManager.h"
#include "levels/goodbad/GoodBad_LaserEye.h"
#include "levels/goodbad/GoodBad_LaserEyeLevelManager.h"
#include "platform/input/Input.h"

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

// The good-and-bad house from its bedroom through its three dreams and back to the bedroom,
// which is then the happy room whose window leads to the ending.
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
    // Flights through the house give up sooner than elsewhere.
    bool flyTo(Vec2 target, float reach, float s = 15) { return PlayTest::flyTo(target, reach, s); }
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
    // The autoplay pilot's plan for the cave: through each sleeping flower, out to its fuel and
    // back through it.
    void clearTheCave() {
        CavePlan plan;
        PilotHand hand(*engine, *engine->system<Input>());
        for (int i = 1; i <= 3; ++i) {
            SCOPED_TRACE("flower " + std::to_string(i));
            ASSERT_TRUE(runUntil(
                [&] {
                    plan.frame(hand);
                    return plan.flower() > i;
                },
                40));
        }
        hand.lieFlat();
    }
    // ---- the laser level
    bool dead() const { return gm().gameState == GameManager::GameState::GAMEOVER; }
    bool holdUntil(Vec2 spot, const std::function<bool()>& done, float s) {
        PilotHand pilot(*engine);
        bool held = runUntil(
            [&] {
                pilot.steer(spot, 0.1f);
                return dead() || done();
            },
            s);
        pilot.lieFlat();
        return held && !dead();
    }
    void playTheLaserLevel() {
        ASSERT_TRUE(runUntil([&] { return Player::ins->playerRb->simulated(); }, 8))
            << "the introduction ends";
        FollowPlayer* child = engine->findComponent<FollowPlayer>();
        ASSERT_NE(child, nullptr);
        ASSERT_TRUE(holdUntil(
            child->transform().position().xy(), [&] { return child->follow; }, 10));
        ASSERT_TRUE(runUntil([&] { return Player::ins->playerRb->simulated(); }, 3));
        // The autoplay pilot's route round the beams, by the pieces, out of the door.
        LaserPlan plan;
        PilotHand hand(*engine, *engine->system<Input>());
        ASSERT_TRUE(runUntil(
            [&] {
                plan.frame(hand);
                return dead() || gm().gameState == GameManager::GameState::WIN;
            },
            120));
        hand.lieFlat();
        ASSERT_FALSE(dead());
    }
    // Whether the scene being left takes the picture the next one glides out of.
    bool takesAPicture() const {
        return engine->findComponent<TransitionScreenshotter>(true) != nullptr;
    }
    // The glide out of the last scene's picture plays, when it left one, then lands.
    void glidesIn(bool pictureTaken) {
        frame();
        LevelTransitionManager* glide = LevelTransitionManager::Instance();
        ASSERT_NE(glide, nullptr);
        EXPECT_EQ(glide->Transitioning(), pictureTaken) << engine->sceneName();
        landed();
    }

    void goOn() {
        ASSERT_TRUE(runUntil([&] { return gm().gameState == GameManager::GameState::WIN; }, 6));
        frames(30);
        SceneObject* next = engine->find("GameManager/NextLvlCanvas/Panel/Buttons/Next");
        ASSERT_NE(next, nullptr);
        SceneObject& finger = engine->createObject("Finger");
        finger.addComponent<TapDuringTheFrame>().button = next->getComponent<UIButton>();
        frame();
    }

private:
    FreshLaserPieces pieces_;
};

// With the first dream won, the bedroom's level select leads straight into the cave.
TEST_F(GoodBadHouse, FromTheLevelSelectThroughTheCaveAndTheChaseBackToTheHappyRoomAndTheEnding) {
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

TEST_F(GoodBadHouse, FromTheBedroomThroughItsThreeDreamsToTheHappyRoomAndTheEnding) {
    progressSaved(0);
    LogCapture log;
    frames(2);
    ASSERT_TRUE(inScene("0_Bedroom"));
    EXPECT_EQ(gm().GetVignetteHouseLockState("House1_GoodBad"), 1);
    bringInThePlayer();
    flyTo(at("UnhappyDreamer/DreamDoor"), 0.2f, 8);
    ASSERT_TRUE(takesAPicture());
    goOn();

    ASSERT_TRUE(inScene("1_SaveChild"));
    glidesIn(true);
    playTheLaserLevel();
    ASSERT_EQ(gm().sceneToLoad, "2_HandsCave");
    ASSERT_TRUE(takesAPicture());
    goOn();

    ASSERT_TRUE(inScene("2_HandsCave"));
    glidesIn(true);
    EXPECT_FALSE(playing("eyesbg"));
    EXPECT_TRUE(looping("handsbg"));
    clearTheCave();
    frames(2);
    flyTo(at("Dreamer") + Vec2{0, 0.6f}, 0.2f, 10);
    ASSERT_TRUE(runUntil([&] { return gm().gameState == GameManager::GameState::WIN; }, 3));
    ASSERT_EQ(gm().sceneToLoad, "3_CandyChase");
    ASSERT_TRUE(takesAPicture());
    goOn();

    ASSERT_TRUE(inScene("3_CandyChase"));
    glidesIn(true);
    ASSERT_TRUE(chase(kSteady, [&] { return !engine->find("Dreamcatcher") || gm().DieTimes > 0; }));
    ASSERT_EQ(gm().DieTimes, 0);
    goOn();

    ASSERT_TRUE(inScene("0_Bedroom"));
    frames(2);
    EXPECT_EQ(gm().GetVignetteHouseLockState("House1_GoodBad"), 2);
    EXPECT_EQ(gm().GetVignetteData("House1_GoodBad")->miniLevel, 3);
    EXPECT_TRUE(engine->find("HappyDreamer"));
    EXPECT_TRUE(engine->find("OpenWindow"));
    bringInThePlayer();
    flyTo(at("OpenWindow"), 0.3f, 10);
    ASSERT_TRUE(runUntil([&] { return inScene("EndingScene"); }, 2));
    EXPECT_EQ(log.count(LogLevel::Warning) + log.count(LogLevel::Error), 0) << log.text();
}

}  // namespace
}  // namespace nl::test
