/*
 * Checks the cave's rules one by one: grabbing hands, the enemy counter, clearing the cave, the
 * dreamer, the bat and the notes after a loss. Tests that need a contact put the player on the
 * spot instead of flying there, then run a few physics steps for it to register. After the enemies
 * are removed, some frames or steps must pass before the manager and what hangs on it are read.
 * The recorder is emptied before a test looks at sounds, so earlier ones don't count.
 */
#include "levels/goodbad/CaveFixture.h"
#include "levels/goodbad/HandsGrabbing.h"
#include "platform/anim/Animator.h"
#include "platform/physics/CapsuleCollider.h"
#include "support/CaseName.h"

namespace nl::test {
namespace {

using CaveRules = CaveTest;

// Follows one hand through a whole cycle by elapsed time since the grab: held at 0.9 s, free at
// 1.1 s, still resting at about 3.1 s, ready at about 6.3 s.
TEST_F(CaveRules, AHandHoldsForASecondAndRestsFiveBeforeItGrabsAgain) {
    spawned();
    Vec2 palm = at("LeftHand/Palm");
    recorder->clearRequests();
    // Half a unit beside the palm is already within the hand's reach; the checks below show that
    // the grab then draws the player in to the palm itself.
    putPlayer(palm + Vec2{0.5f, 0});
    steps(2);
    ASSERT_TRUE(held()) << "grabbed";
    EXPECT_EQ(count(played(), "grab"), 1);
    EXPECT_NEAR(playerAt().x, palm.x, 0.05f) << "held at the hand";
    EXPECT_NEAR(playerAt().y, palm.y, 0.05f);
    EXPECT_EQ(Player::ins->PlayerAnimator->currentState(), "Shocked");
    EXPECT_EQ(engine->find("LeftHand")->getComponent<Animator>()->currentState(), "Grab");
    seconds(0.9f);
    EXPECT_TRUE(held()) << "still within the second";
    seconds(0.2f);
    EXPECT_FALSE(held()) << "let go after a second";

    // Out and back in while the hand rests: nothing.
    putPlayer({0, 1.6f});
    seconds(2);
    putPlayer(palm);
    steps(3);
    EXPECT_FALSE(held());
    EXPECT_EQ(count(played(), "grab"), 1);
    EXPECT_FALSE(engine->find("LeftHand/Palm")->getComponent<HandsGrabbing>()->GrabbingActivated);

    // Six seconds after the grab it is ready again.
    putPlayer({0, 1.6f});
    // 1.1 + 2 + 3.2 = 6.3 s, just past the one second of holding and five of rest. The player
    // waits elsewhere, so the next grab starts from a fresh entry.
    seconds(3.2f);
    EXPECT_TRUE(engine->find("LeftHand/Palm")->getComponent<HandsGrabbing>()->GrabbingActivated);
    putPlayer(palm);
    steps(2);
    EXPECT_TRUE(held());
    EXPECT_EQ(count(played(), "grab"), 2);
}

TEST_F(CaveRules, AClearedCaveHasNoGrabbingHands) {
    spawned();
    clearEnemies();
    frame();
    frame();
    ASSERT_TRUE(manager().ClearedEnemies);
    recorder->clearRequests();
    putPlayer(at("RightHand/Palm"));
    // In a cave with enemies two steps on this palm are enough for a grab, so three without one
    // show that the hand is off.
    steps(3);
    EXPECT_FALSE(held());
    EXPECT_EQ(count(played(), "grab"), 0);
}

TEST_F(CaveRules, APlayerHeldWhenTheCaveClearsIsLetGoAtOnce) {
    spawned();
    putPlayer(at("RightHand/Palm"));
    steps(2);
    ASSERT_TRUE(held());
    seconds(0.2f);
    clearEnemies();
    frame();
    frame();
    EXPECT_TRUE(manager().ClearedEnemies);
    EXPECT_FALSE(held()) << "free before the hand's second is up";
    // Runs past the moment the hand would have let go by itself, to show that nothing left over
    // from the grab holds the player again or spoils the animation.
    seconds(1);
    EXPECT_FALSE(held());
    EXPECT_EQ(Player::ins->PlayerAnimator->currentState(), "Idle") << "the hand's BackToIdle";
}

struct CounterCase {
    const char* name;
    // 0 leaves the cave's own three enemies, and a positive number adds that many.
    int extraEnemies;  // -1: every enemy gone
    const char* text;
};
NL_CASE_PRINTS_ITS_NAME(CounterCase)

class CaveCounter : public CaveTest, public ::testing::WithParamInterface<CounterCase> {};

// The counter shows three minus the enemies present and isn't kept from going below zero: with
// four it reads 3 - 4 = -1.
TEST_P(CaveCounter, CountsTheCaughtNightmaresOutOfThree) {
    const CounterCase& c = GetParam();
    // Skipped for 0 and -1; for 1 it adds a single nightmare at (-8, 4.5).
    for (int i = 0; i < c.extraEnemies; ++i)
        engine->cloneTemplate("Nightmare", Vec3{-8.0f + 2 * i, 4.5f, 0});
    spawned();
    if (c.extraEnemies < 0) clearEnemies();
    seconds(0.5f);
    EXPECT_EQ(counterText(), c.text);
}

INSTANTIATE_TEST_SUITE_P(Levels, CaveCounter,
                         ::testing::Values(CounterCase{"ThreeLeft", 0, "0/3"},
                                           CounterCase{"FourEnemies", 1, "-1/3"},
                                           CounterCase{"NoneLeft", -1, "3/3"}));

// The newcomer becomes the base instance as soon as it is added, but the cave's own instance stays
// the first one and the newcomer's object is marked destroyed. The frames after that let the
// removal finish before the game manager's link and the music are checked.
TEST_F(CaveRules, ASecondManagerGivesWayAfterTakingTheBaseInstance) {
    frame();
    GoodBadLevelManager* first = GoodBadLevelManager::instance.get();
    ASSERT_NE(first, nullptr);
    SceneObject& o = engine->createObject("GoodBadLevelManager2");
    auto& second = o.addComponent<GoodBadLevelManager>();
    EXPECT_EQ(LevelManager::BaseInstance(), &second);
    EXPECT_EQ(GoodBadLevelManager::instance.get(), first);
    EXPECT_TRUE(o.isDestroyed());
    frame();
    frame();
    EXPECT_EQ(GoodBadLevelManager::instance.get(), first);
    EXPECT_EQ(gm().LevelManager.get(), &first->object());
    EXPECT_TRUE(looping("handsbg")) << "the one that gave way stopped nothing";
}

TEST_F(CaveRules, ACaveWithNoEnemyIsClearedOnItsFirstFrame) {
    // Switched off rather than destroyed, and before the first frame: an inactive enemy counts as
    // gone too.
    for (SceneObject* enemy : engine->findAllWithTag("Enemy"))
        enemy->setActive(false);
    frame();
    GoodBadLevelManager& m = manager();
    EXPECT_TRUE(m.ClearedEnemies);
    EXPECT_TRUE(m.GoodBackground->activeFlag());
    EXPECT_TRUE(m.WinFX->activeFlag());
    EXPECT_TRUE(m.Dreamer->getComponent<CapsuleCollider>()->enabled());
    // The manager's changes are there after one frame; the animators are read after one more.
    frame();
    for (const char* hand : {"LeftHand", "RightHand"})
        EXPECT_EQ(engine->find(hand)->getComponent<Animator>()->currentState(), "Withdraw") << hand;
    EXPECT_EQ(engine->find("Background")->getComponent<Animator>()->currentState(), "Lift");
    EXPECT_EQ(engine->find("HandsRemover")->getComponent<Animator>()->currentState(), "Flash");
}

// Stands the player on the same spot twice, before and after clearing, so that only the state of
// the cave makes the difference.
TEST_F(CaveRules, TheDreamerCanOnlyBeTouchedOnceTheCaveIsCleared) {
    spawned();
    LogCapture log;
    Vec2 dreamer = at("Dreamer") + Vec2{0, 0.6f};
    putPlayer(dreamer);
    seconds(0.5f);
    EXPECT_EQ(gm().gameState, GameManager::GameState::RUNNING);
    EXPECT_FALSE(log.contains("SettingTrigger"));

    // Moved off the dreamer first, so that the touch after clearing is a new contact.
    putPlayer({0, 1.6f});
    clearEnemies();
    seconds(0.3f);
    recorder->clearRequests();
    putPlayer(dreamer);
    steps(2);
    EXPECT_TRUE(log.contains(LogLevel::Info, "SettingTrigger"));
    EXPECT_EQ(gm().gameState, GameManager::GameState::WIN);
    EXPECT_EQ(gm().sceneToLoad, "3_CandyChase");
    std::vector<std::string> sounds = played();
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.front(), "softdeath") << "the table's sound with the empty name";
    frame();
    EXPECT_EQ(gm().dreamer->DreamerAnimator->currentState(), "Win");
}

TEST_F(CaveRules, BumpingTheBatWakesTheDreamerIntoABadEndThatRestartsTheCave) {
    spawned();
    recorder->clearRequests();
    Vec2 bat = at("Bat");
    putPlayer(bat + Vec2{1.2f, 0});
    // Starts to the right of the bat and flies left into it, as the rule is about a bump.
    Player::ins->playerRb->setVelocity({-6, 0});
    steps(10);
    EXPECT_EQ(count(played(), "dreamerdeath"), 1);
    frame();
    EXPECT_EQ(gm().dreamer->DreamerAnimator->currentState(), "Death");
    // The loss isn't counted at the bump, only once the dreamer's bad end has run, hence the wait
    // of up to 3 s.
    EXPECT_EQ(gm().DieTimes, 0);
    runUntil([&] { return gm().DieTimes == 1; }, 3);
    EXPECT_EQ(gm().DieTimes, 1) << "the dreamer's bad end restarts the level";
    frame();
    EXPECT_EQ(engine->sceneName(), "2_HandsCave");
    EXPECT_EQ(engine->findAllWithTag("Enemy").size(), 3u);
}

TEST_F(CaveRules, ABumpedBatAndACaughtPlayerEachSayWhatHappenedOverTheCaveAgain) {
    spawned();
    putPlayer(at("Bat") + Vec2{1.2f, 0});
    Player::ins->playerRb->setVelocity({-6, 0});
    steps(10);
    const std::string bat = "You bumped the bat and it woke the child. Fly around the bats!";
    EXPECT_EQ(lossNote(), bat);
    ASSERT_TRUE(runUntil([&] { return gm().DieTimes == 1; }, 3));
    frame();
    EXPECT_EQ(lossNote(), bat) << "over the cave begun again";

    spawned();
    // Looked up only now, since the restart replaced the objects of the earlier scene.
    std::vector<SceneObject*> nightmares = engine->findAllWithTag("Enemy");
    ASSERT_FALSE(nightmares.empty());
    // Reads the nightmare's position anew before each step, so the player is put beside it even if
    // it moves. The limit of 20 turns a catch that never comes into a failure, not an endless
    // loop.
    for (int i = 0; i < 20 && Player::ins->Health() > 0; ++i) {
        putPlayer(nightmares.front()->transform().position().xy() + Vec2{0.3f, 0});
        steps(1);
    }
    ASSERT_LE(Player::ins->Health(), 0) << "a nightmare caught the player";
    EXPECT_EQ(lossNote(), "A nightmare caught you. Fly around the nightmares!");
}

TEST_F(CaveRules, OnceTheCaveIsClearedTheCaptionTurnsToTheSleepingChild) {
    spawned();
    auto caption = [&] {
        return engine->find("CaveCanvas/Hint/Text")->getComponent<UIText>()->text;
    };
    // rfind with position 0 can match only at the very start, so this asks whether the caption
    // begins with these words.
    EXPECT_EQ(caption().rfind("Bring dream fuel", 0), 0u);
    clearEnemies();
    steps(3);
    EXPECT_EQ(counterText(), "3/3");
    EXPECT_EQ(caption(),
              "The nightmares are caught!\nNow fly to the sleeping child and touch them.");
}

}  // namespace
}  // namespace nl::test
