#include <algorithm>
#include <functional>
#include <span>
#include <string>

#include "autoplay/LaserPlan.h"
#include "autoplay/PilotHand.h"
#include "camera/FollowPlayer.h"
#include "camera/LevelTransitionManager.h"
#include "core/SaveGameData.h"
#include "levels/goodbad/GoodBadHousePictures.h"
#include "levels/goodbad/GoodBad_LaserEye.h"
#include "levels/goodbad/GoodBad_LaserEyeLevelManager.h"
#include "levels/goodbad/LaserFixture.h"
#include "platform/input/Input.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UIImage.h"

namespace nl::test {
namespace {

// The laser level as a player reaches it: from the good-and-bad house's bedroom, with the real
// templates and animations, played by an autopilot that tilts the phone and waits for the beams.
class LaserLevel : public LaserTest {
protected:
    std::string firstScene() const override { return "0_Bedroom"; }

    // Stays at a spot until the condition holds.
    bool holdUntil(Vec2 spot, const std::function<bool()>& done, float seconds) {
        PilotHand pilot(*engine);
        bool held = runUntil(
            [&] {
                pilot.steer(spot, 0.1f);
                return dead() || done();
            },
            seconds);
        pilot.lieFlat();
        return held && !dead();
    }
    GoodBad_LaserEye& eye(const std::string& name) {
        SceneObject* o = engine->find("BadDreamStuff/" + name);
        EXPECT_NE(o, nullptr) << name;
        return *o->getComponent<GoodBad_LaserEye>();
    }
    // The autoplay pilot's route plays on until it has the named piece of clothing.
    bool throughThePiece(const std::string& piece) {
        std::span<const LaserPlan::Step> route = LaserPlan::route();
        std::size_t step = 0;
        while (step < route.size() &&
               (route[step].kind != LaserPlan::Step::Kind::Collect || route[step].name != piece))
            ++step;
        return playTheRouteUntil([&] { return laser.stepsDone() > step; }, 60);
    }
    bool playTheRouteUntil(const std::function<bool()>& done, float seconds) {
        PilotHand hand(*engine, *engine->system<Input>());
        bool ok = runUntil(
            [&] {
                if (dead() || done()) return true;
                laser.frame(hand);
                return false;
            },
            seconds);
        hand.lieFlat();
        return ok && !dead();
    }
    bool dead() const { return GameManager::ins->gameState == GameManager::GameState::GAMEOVER; }
    float iconAlpha(std::size_t i) const {
        SceneObject* icons = engine->find("LaserCanvas/Icons");
        Transform* icon = icons ? icons->transform().child(i) : nullptr;
        return icon ? icon->object().getComponent<UIImage>()->color.a : -1;
    }

    // The bedroom: the star brings the player in, the dream bubble leads into the level.
    void enterTheDream() {
        frames(2);
        // The wrapper is needed because a failed ASSERT in a helper leaves only that helper; it
        // makes this one stop too.
        ASSERT_NO_FATAL_FAILURE(theStarBringsThePlayerIn(3));
        ASSERT_NO_FATAL_FAILURE(throughTheDreamDoor());
        EXPECT_EQ(GameManager::ins->sceneToLoad, "1_SaveChild");
        // Cleared before the click, so that the sounds glideIn reads belong to the change of
        // level.
        recorder->clearRequests();
        click("GameManager/NextLvlCanvas/Panel/Buttons/Next");
        frame();
        ASSERT_TRUE(inScene("1_SaveChild"));
    }
    // The glide out of the bedroom's last picture to the player's place in the level.
    void glideIn() {
        frame();
        LevelTransitionManager* glide = LevelTransitionManager::Instance();
        ASSERT_NE(glide, nullptr);
        std::vector<std::string> sounds = played();
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), "leveltrans"), sounds.end());
        EXPECT_TRUE(glide->Transitioning()) << "the bedroom left a picture to glide out of";
        EXPECT_FALSE(Player::ins->playerCol->enabled()) << "no contacts during the glide";
        ASSERT_TRUE(runUntil([&] { return !glide->Transitioning(); }, 4));
        EXPECT_TRUE(Player::ins->playerCol->enabled());
        EXPECT_NEAR(at("Player").x, -10.5f, 0.05f) << "landed where the level puts the player";
        EXPECT_NEAR(at("Player").y, -4.3f, 0.05f);
    }
    // Remembers how far the route has been played. The pieces therefore have to be asked for in
    // the route's order, and a later call goes on where the last one stopped.
    LaserPlan laser;

    // The introduction, then the player flies to the sleeping child and the dream turns bad.
    void saveTheChild() {
        ASSERT_NO_FATAL_FAILURE(flyToTheChild());
        ASSERT_TRUE(runUntil([&] { return Player::ins->playerRb->simulated(); }, 3));
        EXPECT_TRUE(engine->find("BadDreamStuff/Door"));
        EXPECT_EQ(engine->findAllWithTag("Enemy").size(), 4u) << "three nightmares and the shadow";
    }
    // Up to the moment the child is saved, the world waiting while the bad dream comes.
    void flyToTheChild() {
        EXPECT_TRUE(looping("eyesbg"));
        EXPECT_FALSE(engine->find("BadDreamStuff")) << "a good dream first";
        ASSERT_TRUE(runUntil([&] { return Player::ins->playerRb->simulated(); }, 8))
            << "the introduction ends";
        FollowPlayer* child = engine->findComponent<FollowPlayer>();
        ASSERT_NE(child, nullptr);
        PilotHand pilot(*engine);
        ASSERT_TRUE(runUntil(
            [&] {
                pilot.steer(child->transform().position().xy(), 0.05f);
                return child->follow;
            },
            10));
        pilot.lieFlat();
        EXPECT_TRUE(child->getComponent<Animator>()->getBool("childSaved"));
        EXPECT_FALSE(Player::ins->playerRb->simulated())
            << "the world waits while the bad dream comes";
    }
};

TEST_F(LaserLevel, FromTheBedroomTheChildIsSavedThePiecesCollectedAndTheDoorLeadsOn) {
    enterTheDream();
    glideIn();
    saveTheChild();

    ASSERT_TRUE(throughThePiece("Sock"));
    EXPECT_EQ(points(), 1);
    EXPECT_EQ(iconAlpha(0), 1);
    EXPECT_LT(iconAlpha(1), 1);

    ASSERT_TRUE(throughThePiece("Shirt"));
    EXPECT_EQ(points(), 2);

    ASSERT_TRUE(throughThePiece("Pants"));
    EXPECT_EQ(points(), 3);
    frame();
    EXPECT_FALSE(engine->find("BadDreamStuff/Gate/Lock")) << "the lock opened";

    // The route's last two steps: along to the door, then through it.
    std::size_t alongToTheDoor = LaserPlan::route().size() - 2;
    ASSERT_TRUE(playTheRouteUntil([&] { return laser.stepsDone() == alongToTheDoor; }, 60));
    recorder->clearRequests();
    ASSERT_TRUE(playTheRouteUntil([&] { return !played().empty(); }, 8));
    EXPECT_EQ(played().front(), "dooropen");
    EXPECT_NE(GameManager::ins->gameState, GameManager::GameState::WIN) << "the door opens first";
    ASSERT_TRUE(
        runUntil([&] { return GameManager::ins->gameState == GameManager::GameState::WIN; }, 3));
    EXPECT_EQ(GameManager::ins->sceneToLoad, "2_HandsCave");
    EXPECT_EQ(points(), 0) << "a won level starts again from nothing";
    // The win panel says the laser eyes close: their beams are out under it, and stay out.
    GoodBadHousePictures::prepareScreen();  // a picture at the shape asked for, if any
    frame();
    GoodBadHousePictures::snap(*engine, "laser-win");
    for (int i = 0; i < 90; ++i, frame())
        for (GoodBad_LaserEye* eye : engine->findComponents<GoodBad_LaserEye>(true))
            ASSERT_FALSE(eye->lineRenderer && eye->lineRenderer->enabled())
                << eye->object().path() << "'s beam is still drawn " << i << " frames into the win";

    AllVignetteData saved = SaveGameData::LoadVignetteData(GameManager::ins->HouseNames());
    ASSERT_TRUE(saved.saved_Dictionary.find("House1_GoodBad"));
    EXPECT_EQ(saved.saved_Dictionary.find("House1_GoodBad")->miniLevel, 1);
    EXPECT_EQ(saved.saved_Dictionary.find("House2_Pressure")->miniLevel, 0);
}

TEST_F(LaserLevel, ABeamEndsTheAttemptAndTheRestartKeepsThePoints) {
    enterTheDream();
    glideIn();
    saveTheChild();
    ASSERT_TRUE(throughThePiece("Sock"));
    ASSERT_EQ(points(), 1);

    // Into the beam while it is on.
    GoodBad_LaserEye& beam = eye("EyeRight");
    ASSERT_TRUE(holdUntil(
        {-8, 3.4f}, [&] { return beam.LaserOn; }, 6));
    recorder->clearRequests();
    PilotHand pilot(*engine);
    ASSERT_TRUE(runUntil(
        [&] {
            pilot.steer({-8, 2.5f}, 0.01f);
            return dead();
        },
        3));
    std::vector<std::string> sounds = played();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "laser"), sounds.end());
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "softdeath"), sounds.end())
        << "the lose sound, the table's entry named \"\"";
    EXPECT_FALSE(Player::ins->playerRb->simulated()) << "the game stops at once";

    Ref<SceneObject> oldManager = engine->find("GoodBadLevelManager1");
    ASSERT_TRUE(runUntil([&] { return !oldManager; }, 3))
        << "the death animation restarts the level";
    frame();
    frame();
    EXPECT_TRUE(inScene("1_SaveChild"));
    EXPECT_EQ(GameManager::ins->gameState, GameManager::GameState::RUNNING);
    EXPECT_EQ(points(), 1) << "kept across the death";
    SceneObject* sock = engine->find("BadDreamStuff");
    EXPECT_EQ(sock, nullptr) << "the dream is good again";
    EXPECT_EQ(iconAlpha(0), 1) << "the collected piece's icon";
    EXPECT_LT(iconAlpha(1), 1);
}

// The bad dream's four Direct eyes: the two across the room beam from their first step, the two up
// and down the room each wait a random while of up to two seconds first, so the player cannot
// learn one rhythm for all four. (The bad dream brings its things in one a frame, so the eyes start
// a step or two apart.)
TEST_F(LaserLevel, TheUpAndDownEyesStartTheirBeamsAfterARandomWaitOfUpToTwoSeconds) {
    enterTheDream();
    glideIn();
    flyToTheChild();
    struct Watch {
        const char* name;
        bool randomStart;
        double working = -1, firstOn = -1;
    };
    Watch eyes[] = {{"EyeRight", false}, {"EyeLeft", false}, {"EyeDown", true}, {"EyeUp", true}};
    runUntil(
        [&] {
            double now = engine->time().physicsTime();
            for (Watch& w : eyes) {
                SceneObject* o = engine->find(std::string("BadDreamStuff/") + w.name);
                auto* e = o ? o->getComponent<GoodBad_LaserEye>() : nullptr;
                if (!e) continue;
                if (w.working < 0 && e->LaserWorking) w.working = now;
                if (w.firstOn < 0 && e->LaserOn) w.firstOn = now;
            }
            return false;
        },
        4);
    double waits[4];
    for (std::size_t i = 0; i < 4; ++i) {
        const Watch& w = eyes[i];
        SCOPED_TRACE(w.name);
        EXPECT_EQ(eye(w.name).RandomStartTime, w.randomStart) << "as the level sets it";
        ASSERT_GE(w.working, 0) << "the eye runs in the bad dream";
        ASSERT_GE(w.firstOn, 0) << "and has beamed";
        waits[i] = w.firstOn - w.working;
        EXPECT_GE(waits[i], 0);
        EXPECT_LE(waits[i], 2 + Time::kPhysicsStep);
        if (!w.randomStart) {
            EXPECT_EQ(waits[i], 0) << "on at its first step";
        }
    }
    EXPECT_GT(std::min(waits[2], waits[3]), 2 * Time::kPhysicsStep) << "neither on at once";
}

// The shadow in the corner watches: a player who comes within its sight makes it flush and chase,
// and once the player is away it calms down again.
TEST_F(LaserLevel, TheShadowFlushesWhileItChasesThePlayerItSees) {
    enterTheDream();
    glideIn();
    saveTheChild();
    SceneObject* shadow = engine->find("BadDreamStuff/Shadow");
    ASSERT_NE(shadow, nullptr);
    Animator& look = *shadow->getComponent<Animator>();
    auto redness = [&] {
        Color c = shadow->getComponent<SpriteRenderer>()->color;
        return c.r - c.g;
    };
    frames(30);
    EXPECT_TRUE(look.isInState("Idle")) << "nobody near";
    EXPECT_LT(redness(), 0.2f);

    putPlayer(shadow->transform().position().xy() + Vec2{0, 1.8f});
    ASSERT_TRUE(runUntil([&] { return look.isInState("Chasing"); }, 0.5f)) << "it saw the player";
    frames(6);
    EXPECT_GT(redness(), 0.15f) << "flushed red";

    putPlayer({-10.5f, -4.3f});
    EXPECT_TRUE(runUntil([&] { return look.isInState("Idle"); }, 0.5f)) << "the player is gone";
}

}  // namespace
}  // namespace nl::test
