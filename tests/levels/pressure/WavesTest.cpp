/*
 * Checks the rules of the pressure waves one at a time: how a group is chosen, when it attacks,
 * how the shelves move, and what clearing a wave or losing a book does. Most tests pick up the
 * shield first, because the waves stay hidden until then, and burst books directly instead of
 * flying at them. Choices are drawn at random and read back from the log, so a capture has to be
 * open before the choice it is meant to see. Waves, groups and CheckPoint count from zero, while
 * the counter on the screen counts waves from one.
 */
#include <algorithm>
#include <set>

#include "actors/Dreamer.h"
#include "core/AudioManager.h"
#include "levels/pressure/Pressure_Lvl1_EnemyGroupSetting.h"
#include "levels/pressure/Pressure_Lvl1_Shield.h"
#include "levels/pressure/WavesFixture.h"
#include "platform/anim/Animator.h"
#include "platform/core/DeveloperMode.h"
#include "support/CaseName.h"

namespace nl::test {
namespace {

TEST_F(WavesTest, BeforeTheShieldTheShelvesAreHiddenAndTheShieldStartsTheFirstWave) {
    // Opened before the first frame, so that the manager's opening message is the first entry
    // checked below.
    LogCapture log;
    frame();
    frame();  // a scene's music starts in its second frame, after its first picture
    EXPECT_FALSE(engine->find("LeftWall"));
    EXPECT_FALSE(engine->find("RightWall"));
    EXPECT_FALSE(wave(0)->activeFlag());
    EXPECT_TRUE(looping("bookbg"));
    EXPECT_TRUE(looping("shelfmoving"));
    EXPECT_EQ(GameManager::ins->LevelManager->name(), "PressureLevelManager1");
    EXPECT_TRUE(log.contains(LogLevel::Debug, "no enemy yet"));
    // front() on an empty list is undefined, so the test stops here if nothing was logged.
    ASSERT_FALSE(log.entries().empty());
    EXPECT_EQ(log.entries().front().message, "0") << "the wave reached is written out first";

    pickUpShield();
    EXPECT_TRUE(wave(0)->activeFlag());
    EXPECT_FALSE(wave(1)->activeFlag());
    EXPECT_TRUE(engine->find("LeftWall") && engine->find("RightWall"));
    SceneObject* shield = engine->find("Player/PressureShield");
    ASSERT_NE(shield, nullptr) << "the shield rides on the player";
    EXPECT_NE(shield->getComponent<Pressure_Lvl1_Shield>(), nullptr);
    EXPECT_TRUE(books(0).front()->getComponent<Body>()->simulated()) << "the world runs again";
    EXPECT_EQ(choices(log, 0).size(), 1u) << "the first group is chosen at once";
    EXPECT_EQ(text("Canvas/Counter/Books"), "0/3");
    EXPECT_EQ(text("Canvas/Counter/Wave"), "Wave: 1/3");
}

TEST_F(WavesTest, OpensOnItsOwnWithoutAComplaint) {
    LogCapture log;
    frames(240);
    EXPECT_EQ(log.count(LogLevel::Warning) + log.count(LogLevel::Error), 0) << log.text();
    EXPECT_TRUE(GameManager::ins && AudioManager::instance);
}

// While several groups remain, the last index is left out of the draw: three groups give 0 or 1,
// two give only 0. A single group has to be drawn itself, so one group also gives 0.
TEST_F(WavesTest, TheLastGroupIsChosenOnlyWhenItIsTheOnlyOneLeft) {
    pickUpShield();
    park();
    struct Case {
        int groupsLeft;
        std::set<int> allowed;
    };
    // The cases run from three groups down to one because the loop below only removes groups and
    // never adds them.
    for (Case c : {Case{3, {0, 1}}, Case{2, {0}}, Case{1, {0}}}) {
        SCOPED_TRACE(std::to_string(c.groupsLeft) + " groups");
        while (static_cast<int>(wave(0)->transform().childCount()) > c.groupsLeft) {
            SceneObject& last = wave(0)->transform().child(0)->object();
            // Detaching comes first because destroyed objects go only at the end of a frame. No
            // frame passes here, so without it childCount() would not fall and the loop would not
            // end.
            last.transform().setParent(nullptr);
            engine->destroy(last);
        }
        // A fresh capture for each case keeps the draws of the case before out of the count.
        LogCapture log;
        // Forty draws make a missing index very unlikely. With two equally likely groups, the
        // chance that one never comes up is 2 in 2^40.
        for (int i = 0; i < 40; ++i)
            manager().ChooseAEnemy(100, 0);
        std::vector<int> drawn = choices(log, 0);
        ASSERT_EQ(drawn.size(), 40u);
        EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()), c.allowed);
    }
    // The second wave is cut down to one group without being opened, since the wave is passed to
    // ChooseAEnemy as an argument.
    while (wave(1)->transform().childCount() > 1) {
        SceneObject& first = wave(1)->transform().child(0)->object();
        first.transform().setParent(nullptr);
        engine->destroy(first);
    }
    LogCapture log;
    manager().ChooseAEnemy(100, 1);
    EXPECT_TRUE(std::any_of(log.entries().begin(), log.entries().end(), [](auto& e) {
        // The message runs the wave and the group together without a space, and the text has to
        // match exactly.
        return e.message == "CheckPoint:1Chosen:0";
    })) << log.text();
}

TEST_F(WavesTest, AChosenGroupAttacksAfterTheDelayWithItsMassAndTurnsThePointer) {
    pickUpShield();
    park();
    SceneObject* chosen = manager().chosenEnemy.get();
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(played().back(), "bookrespawn");
    auto* rotate = chosen->getComponent<PressureLevelRotateAround>();
    // The attack is checked 0.2 seconds before the delay ends and, after 0.4 seconds more, 0.2
    // seconds past it. The margins keep the test from depending on the exact frame.
    seconds(manager().EnemyAppear_Start - 0.2f);
    EXPECT_FALSE(rotate->isAttacking);
    seconds(0.4f);
    EXPECT_TRUE(rotate->isAttacking);
    // The mass is set on the group, the chosen book's parent, and has to have reached the book's
    // own body by the time it attacks.
    auto* group = chosen->parentObject()->getComponent<Pressure_Lvl1_EnemyGroupSetting>();
    EXPECT_EQ(group->EnemyMass, 4) << "the default";
    EXPECT_FLOAT_EQ(chosen->getComponent<Body>()->mass(), 4);
    EXPECT_EQ(chosen->getComponent<Animator>()->currentState(), "Attack");
    frame();
    // The pointer's angle is that of the line from the pointer to the chosen book, in degrees
    // counter-clockwise from the x axis.
    Vec3 to = chosen->transform().position() - engine->find("Pointer")->transform().position();
    EXPECT_NEAR(engine->find("Pointer")->transform().angle(),
                std::atan2(to.y, to.x) * Quat::kRadToDeg, 1);
}

TEST_F(WavesTest, BooksCircleAtAHundredDegreesASecondEachItsOwnWay) {
    pickUpShield();
    park();
    seconds(0.6f);  // the books have fluttered in and circle
    Vec2 c = engine->find("Center")->transform().position().xy();
    auto angleOf = [&](SceneObject* b) {
        Vec2 r = b->transform().position().xy() - c;
        return std::atan2(r.y, r.x) * Quat::kRadToDeg;
    };
    // The books are measured one after another, half a second each, so a later book has circled
    // longer before its turn comes.
    for (SceneObject* b : books(0)) {
        float before = angleOf(b);
        float radius = Vec2::distance(b->transform().position().xy(), c);
        seconds(0.5f);
        // A book that began its attack during its half second has left the circle, so neither its
        // angle nor its radius would mean anything.
        if (b->getComponent<PressureLevelRotateAround>()->isAttacking) continue;
        // Wraps the difference into -180 to 180 degrees. A book that goes from 170 to -140 gives
        // -310 unwrapped, which becomes the 50 degrees it really turned.
        float turned = std::remainder(angleOf(b) - before, 360.0f);
        EXPECT_NEAR(turned, 50, 2) << "forward turns counter-clockwise";
        EXPECT_NEAR(Vec2::distance(b->transform().position().xy(), c), radius, 0.02f);
    }
}

TEST_F(WavesTest, ClearingTheFirstWaveShowsTheBannerAndOpensTheSecond) {
    pickUpShield();
    seconds(0.6f);
    // Opened after the shield is taken, so the first wave's opening choice is not in it.
    LogCapture log;
    for (SceneObject* b : books(0))
        burst(b);
    EXPECT_EQ(PressureLevelManager::CheckPoint, 1);
    // The count belongs to the current wave and returns to zero when the next one opens.
    EXPECT_EQ(PressureLevelManager::EnemyKilled, 0);
    EXPECT_EQ(engine->find("Canvas/WaveBanner")->getComponent<Animator>()->currentState(), "Shown");
    EXPECT_FALSE(wave(0)->transform().childCount());
    EXPECT_TRUE(wave(1)->activeFlag());
    EXPECT_EQ(choices(log, 1).size(), 1u) << "a group of the new wave is chosen";
    steps(1);
    EXPECT_EQ(text("Canvas/Counter/Books"), "0/6");
    EXPECT_EQ(text("Canvas/Counter/Wave"), "Wave: 2/3");
    std::vector<std::string> sounds = played();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "bookdies"), 3);
    burst(books(1).front());
    EXPECT_EQ(text("Canvas/Counter/Books"), "1/6");
}

// Choosing is not limited to one group at a time: a burst elsewhere brings a new choice even
// though the earlier group is still on its way.
TEST_F(WavesTest, AClearedGroupThatWasNotChosenStartsANewChoiceWhileTheChosenOneAttacks) {
    pickUpShield();
    park();
    SceneObject* chosen = manager().chosenEnemy.get();
    ASSERT_NE(chosen, nullptr);
    seconds(manager().EnemyAppear_Start + 0.1f);
    ASSERT_TRUE(chosen->getComponent<PressureLevelRotateAround>()->isAttacking);
    SceneObject* other = nullptr;
    // Keeps the last book in the list that is not the chosen one.
    for (SceneObject* b : books(0))
        if (b != chosen) other = b;
    ASSERT_NE(other, nullptr);
    LogCapture log;
    burst(other);
    park();
    // Comparing the whole list also proves that the burst led to exactly one new choice.
    EXPECT_EQ(choices(log, 0), std::vector<int>{0}) << "two groups left: the first is drawn";
    EXPECT_TRUE(chosen->getComponent<PressureLevelRotateAround>()->isAttacking);
    seconds(manager().EnemyAppear_Periodically + 0.1f);
    int attacking = 0;
    for (SceneObject* b : books(0))
        attacking += b->getComponent<PressureLevelRotateAround>()->isAttacking;
    // One of the three books was burst, so two means that both of those left are attacking.
    EXPECT_EQ(attacking, 2) << "two groups attack at once";
}

TEST_F(WavesTest, TheShelvesCloseInAtTheirSpeedAndEveryBookPushesThemBackWithoutLimit) {
    pickUpShield();
    park();
    PressureLevelWall& left = wall("LeftWall");
    PressureLevelWall& right = wall("RightWall");
    EXPECT_FLOAT_EQ(left.Speed, 0.1f);
    EXPECT_FLOAT_EQ(right.Speed, -0.1f) << "the right shelf turns its values round";
    EXPECT_FLOAT_EQ(right.MoveBackAmount, -0.2f);
    float l0 = left.rb->position().x, r0 = right.rb->position().x;
    // One second at a speed of 0.1 moves each shelf 0.1 units inwards, the left one to the right
    // and the right one to the left.
    seconds(1);
    EXPECT_NEAR(left.rb->position().x - l0, 0.1f, 0.01f);
    EXPECT_NEAR(right.rb->position().x - r0, -0.1f, 0.01f);
    float l1 = left.rb->position().x, r1 = right.rb->position().x;
    // No frame passes during these calls, so the shelves' own movement adds nothing. A hundred
    // pushes of 0.2 make the 20 units checked below.
    for (int i = 0; i < 100; ++i)
        manager().MoveWallsBack();
    EXPECT_NEAR(left.rb->position().x, l1 - 20, 1e-3f);
    EXPECT_NEAR(right.rb->position().x, r1 + 20, 1e-3f);
    // Only the sign changes, the same turn the shelves make when the level is won.
    left.Reverse();
    EXPECT_FLOAT_EQ(left.Speed, -0.1f);
    left.StopMoving();
    float l2 = left.rb->position().x;
    manager().MoveWallsBack();
    EXPECT_FLOAT_EQ(left.rb->position().x, l2) << "a stopped shelf is pushed back no more";
}

TEST_F(WavesTest, ClearingTheThirdWaveWinsTheLevelThreeSecondsLater) {
    newRunAtWave(2);
    pickUpShield();
    EXPECT_TRUE(wave(2)->activeFlag());
    EXPECT_FALSE(wave(0)->activeFlag());
    seconds(0.6f);
    // The list is copied before the first burst, because bursting changes the wave it is read
    // from.
    std::vector<SceneObject*> all = books(2);
    ASSERT_EQ(all.size(), 16u);
    for (SceneObject* b : all)
        burst(b);
    EXPECT_TRUE(manager().Win);
    EXPECT_EQ(PressureLevelManager::CheckPoint, 0) << "reset at once";
    EXPECT_FLOAT_EQ(wall("LeftWall").Speed, -0.1f) << "the shelves move apart";
    EXPECT_FLOAT_EQ(wall("RightWall").Speed, 0.1f);
    EXPECT_FALSE(engine->find("Dreamer")->transform().child(0)->object().activeFlag());
    EXPECT_EQ(engine->find("Dreamer")->getComponent<Animator>()->currentState(), "Win");
    steps(1);
    EXPECT_EQ(text("Canvas/Counter/Books"), "16/16");
    // The counter still shows the third wave and all its books, although CheckPoint is already
    // back at 0.
    EXPECT_EQ(text("Canvas/Counter/Wave"), "Wave: 3/3");
    // The win is due three seconds after the last burst. At about 2.8 seconds the game still runs,
    // and 0.4 seconds more takes it past the mark.
    seconds(2.8f);
    EXPECT_EQ(GameManager::ins->gameState, GameManager::GameState::RUNNING);
    seconds(0.4f);
    EXPECT_EQ(GameManager::ins->gameState, GameManager::GameState::WIN);
    EXPECT_EQ(GameManager::ins->sceneToLoad, "P2_Underwater");
    EXPECT_EQ(GameManager::ins->GetVignetteData("House2_Pressure")->miniLevel, 1);
}

TEST_F(WavesTest, AReloadInTheSecondWaveStartsAgainAtTheSecondWave) {
    newRunAtWave(1);
    EXPECT_EQ(text("Canvas/Counter/Wave"), "Wave: 2/3");
    pickUpShield();
    EXPECT_TRUE(wave(1)->activeFlag());
    EXPECT_FALSE(wave(0)->activeFlag());
    EXPECT_EQ(books(1).size(), 6u) << "the wave's full set of groups";
    steps(1);
    EXPECT_EQ(text("Canvas/Counter/Books"), "0/6");
    manager().ResetCheckpoints();
    EXPECT_EQ(PressureLevelManager::CheckPoint, 0);
}

TEST_F(WavesTest, ABookLeftToReachTheChildSaysSoOverTheLevelBegunAgain) {
    pickUpShield();
    park();
    const std::string line = "A book reached the child. Burst the books before they get there!";
    ASSERT_TRUE(runUntil(
        [&] {
            // Parking again on every poll keeps the player out of the books' way for the whole
            // wait.
            park();
            return !lossNote().empty();
        },
        40))
        << "a book the player leaves alone reaches the child";
    EXPECT_EQ(lossNote(), line);
    // The reference turns null when its object is destroyed, so the wait below sees the old
    // manager go and a new one take its place.
    Ref<SceneObject> before = &manager().object();
    ASSERT_TRUE(runUntil([&] { return !before && PressureLevelManager::instance; }, 4))
        << "the eating reloads the level";
    frame();
    // The same line has to be readable in the new scene, not only in the moments before the
    // reload.
    EXPECT_EQ(lossNote(), line);
}

struct DebugCase {
    const char* name;
    bool developer, debugLog;
    // True when either switch is on. The table tries neither and each alone, but not both
    // together.
    bool written;
};
NL_CASE_PRINTS_ITS_NAME(DebugCase)

class WavesDebugLog : public WavesTest, public ::testing::WithParamInterface<DebugCase> {
protected:
    void TearDown() override {
        WavesTest::TearDown();
        // Both settings are global and would carry over into later tests, so developer mode is put
        // back on and debug output off.
        DeveloperMode::set(true);
        Log::setShowDebug(false);
    }
};

// The pointer's "no enemy yet" every frame is a developer's: a player's run writes none of it, a
// run in developer mode or with --log-level debug writes it at the debug level.
TEST_P(WavesDebugLog, ThePointersChatterIsWrittenOnlyForDevelopers) {
    DeveloperMode::set(GetParam().developer);
    Log::setShowDebug(GetParam().debugLog);
    LogCapture log;
    frames(5);
    EXPECT_EQ(log.contains(LogLevel::Debug, "no enemy yet"), GetParam().written) << log.text();
    // Holds in all three cases: the switches decide whether the line is written, never at which
    // level.
    EXPECT_FALSE(log.contains(LogLevel::Info, "no enemy yet")) << "never in the player's log";
}

INSTANTIATE_TEST_SUITE_P(Waves, WavesDebugLog,
                         ::testing::Values(DebugCase{"APlayersRun", false, false, false},
                                           DebugCase{"DeveloperMode", true, false, true},
                                           DebugCase{"LogLevelDebug", false, true, true}));

}  // namespace
}  // namespace nl::test
