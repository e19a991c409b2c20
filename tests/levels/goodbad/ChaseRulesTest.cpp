/*
 * Checks the chase's rules one at a time by putting the player, the girl or the hand right where a
 * rule applies, instead of playing the way there. After spawned(), a test moves someone, lets a
 * few physics steps or frames pass, and reads the result from the checkpoint index, positions,
 * animator states, sounds or the progress bar. Contacts and movement are given steps(), while the
 * bar and animator states are often read only after a frame().
 */
#include "levels/goodbad/CandyJarFollowPlayer.h"
#include "levels/goodbad/CandyJarProgressUI.h"
#include "levels/goodbad/ChaseFixture.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILayout.h"
#include "support/CaseName.h"

namespace nl::test {
namespace {

using ChaseRules = ChaseTest;

TEST_F(ChaseRules, CheckpointsOnlyMoveForward) {
    spawned();
    EXPECT_EQ(GoodBad_CandyJarLevelManager::checkpointIndex, -1);
    ASSERT_EQ(manager().checkpoints.size(), 3u);
    struct Touch {
        int checkpoint;
        int index;
    };
    // Checkpoint names count from 1 and the index from 0. Touching 2 gives 1, going back to 1
    // leaves it at 1, 3 raises it to 2, and 2 again changes nothing.
    for (Touch t : {Touch{2, 1}, Touch{1, 1}, Touch{3, 2}, Touch{2, 2}}) {
        putPlayer(at("Checkpoints/Checkpoint" + std::to_string(t.checkpoint)) + Vec2{0, 1});
        steps(3);
        EXPECT_EQ(GoodBad_CandyJarLevelManager::checkpointIndex, t.index)
            << "after checkpoint " << t.checkpoint;
        // Back near the start between touches, so that each one begins from outside the
        // checkpoint.
        putPlayer({3, 0});
        steps(3);
    }
}

TEST_F(ChaseRules, AfterALossEveryoneReappearsAtTheCheckpointAndTheHandMovesAtOnce) {
    spawned();
    putPlayer(at("Checkpoints/Checkpoint2") + Vec2{0, 2});
    steps(3);
    ASSERT_EQ(GoodBad_CandyJarLevelManager::checkpointIndex, 1);
    girl().transform().setPosition({60, 1, 0});
    steps(2);
    // Forgets the sounds so far, so that the first one in played() below belongs to the loss.
    recorder->clearRequests();
    // Held from before the catch, so the check below is about this very girl and not one looked up
    // again by name.
    Ref<SceneObject> taken = &girl();
    hand().SetPosition(girl().transform().position().x + 0.2f);  // the hand reaches her
    steps(3);
    EXPECT_EQ(handState(), "Grab");
    EXPECT_FALSE(taken->activeFlag()) << "the hand took her";
    EXPECT_FALSE(Player::ins->playerRb->simulated()) << "the world stops";
    EXPECT_EQ(Player::ins->PlayerAnimator->currentState(), "Sad");
    EXPECT_EQ(played().front(), "candydreamerdeath");
    ASSERT_TRUE(runUntil([&] { return gm().DieTimes == 1; }, 3)) << "LevelLose restarts";
    std::vector<std::string> sounds = played();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "softdeath"), 2)
        << "the hand's and the manager's";
    // Lets the reload happen; the checks that follow are about the new scene's objects.
    frame();

    ASSERT_EQ(engine->sceneName(), "3_CandyChase");
    EXPECT_EQ(GoodBad_CandyJarLevelManager::checkpointIndex, 1) << "kept over the reload";
    Vec2 walker = at("Checkpoints/Checkpoint2/WalkerSpawn");
    // Positions are read before spawned() lets the world go, while everyone still stands on the
    // spawn points.
    EXPECT_NEAR(playerAt().x, walker.x, 1e-3f);
    EXPECT_NEAR(playerAt().y, walker.y, 1e-3f);
    EXPECT_NEAR(girl().transform().position().x, at("Checkpoints/Checkpoint2/DreamerSpawn").x,
                1e-3f);
    EXPECT_NEAR(tipX(), at("Checkpoints/Checkpoint2/HandSpawn").x, 1e-3f);
    spawned();
    float x0 = tipX();
    seconds(1);
    // In one second the hand covers its speed in units; the 0.2 allows for a few frames more or
    // less.
    EXPECT_NEAR(tipX() - x0, hand().speed, 0.2f) << "moving without the start line";
    EXPECT_FALSE(looping("handchase"));
    EXPECT_TRUE(looping("candybg"));
}

// The counterpart of the loss above: a restart asked for by the player forgets the checkpoint, and
// the hand waits for the start line again.
TEST_F(ChaseRules, ThePausePanelsRestartStartsFromTheBeginning) {
    spawned();
    putPlayer(at("Checkpoints/Checkpoint1") + Vec2{0, 2});
    steps(3);
    ASSERT_EQ(GoodBad_CandyJarLevelManager::checkpointIndex, 0);
    click("GameManager/TiltSensiCanvas/SettingButton");
    frame();
    click("GameManager/TiltSensiCanvas/PausePanel/Card/Restart");
    frames(3);
    EXPECT_EQ(GoodBad_CandyJarLevelManager::checkpointIndex, -1);
    // The restart has to undo the pause's time scale too, or the new run would not move at normal
    // speed.
    EXPECT_EQ(engine->time().timeScale(), 1);
    spawned();
    EXPECT_NEAR(playerAt().x, 3, 0.05f) << "the scene's own start";
    float x0 = tipX();
    seconds(1);
    EXPECT_EQ(tipX(), x0) << "the hand waits for the start line";
}

struct LungeCase {
    const char* name;
    float behind;   // fingertip distance behind the dreamer when the lunge starts
    float jumpsTo;  // fingertip distance behind her right after
};
NL_CASE_PRINTS_ITS_NAME(LungeCase)

class ChaseLunge : public ChaseTest, public ::testing::WithParamInterface<LungeCase> {};

// From 12 units behind, the fingertip jumps to 3 behind; from 1 behind it stays at 1, because the
// jump may only bring it nearer. The lunge then has to run to its end although the game is paused.
TEST_P(ChaseLunge, TheLastLungeJumpsToItsDistanceOrStartsFromNearer) {
    const LungeCase& c = GetParam();
    spawned();
    gm().Pause();
    float dreamerX = girl().transform().position().x;
    hand().SetPosition(dreamerX - c.behind);
    hand().StartFinalAttack(dreamerX);
    EXPECT_NEAR(dreamerX - tipX(), c.jumpsTo, 1e-3f);
    EXPECT_TRUE(hand().finalAttack);
    frame();
    EXPECT_GT(dreamerX - tipX(), 0) << "one frame of lunge does not arrive";
    ASSERT_TRUE(runUntil([&] { return !hand().finalAttack; }, 2));
    EXPECT_GE(tipX(), dreamerX - 1e-3f);
    // The lunge ends on the first frame that reaches her, so it overshoots by less than one
    // frame's travel: at an attackSpeed of 30, half a unit.
    EXPECT_LT(tipX(), dreamerX + hand().attackSpeed / 60 + 1e-3f);
    frame();
    EXPECT_EQ(handState(), "Die");
}

INSTANTIATE_TEST_SUITE_P(Levels, ChaseLunge,
                         ::testing::Values(LungeCase{"FarBehindJumpsForward", 12, 3},
                                           LungeCase{"CloseStaysWhereItIs", 1, 1}));

// ColorFor takes the fingertip's distance behind the girl and blends from danger at 0 to safe at
// safeDistance. Distances outside that range, negative ones included, get the colour of the nearer
// end.
TEST_F(ChaseRules, TheBarTurnsToDangerAsTheFingertipReachesTheDreamer) {
    auto* ui = engine->findComponent<CandyJarProgressUI>();
    ASSERT_NE(ui, nullptr);
    // Compares red, green and blue with a small tolerance; alpha is left out.
    auto same = [](Color a, Color b) {
        return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f &&
               std::abs(a.b - b.b) < 1e-4f;
    };
    float safe = ui->safeDistance;
    EXPECT_TRUE(same(ui->ColorFor(0), ui->dangerColor)) << "level with her";
    EXPECT_TRUE(same(ui->ColorFor(-3), ui->dangerColor)) << "past her";
    EXPECT_TRUE(same(ui->ColorFor(safe), ui->safeColor));
    EXPECT_TRUE(same(ui->ColorFor(safe * 3), ui->safeColor));
    EXPECT_TRUE(same(ui->ColorFor(safe / 2), Color::lerp(ui->dangerColor, ui->safeColor, 0.5f)));

    // In the scene: the markers follow the fingertip and the girl along the bar.
    spawned();
    // Paused so that girlX, read once here, still holds when the markers are checked.
    gm().Pause();
    float girlX = girl().transform().position().x;
    hand().SetPosition(girlX - 1);
    frame();
    UIImage* bar = engine->find("ChaseCanvas/Bar/Fill")->getComponent<UIImage>();
    EXPECT_TRUE(same(bar->color, ui->ColorFor(1)));
    auto markerX = [&](const char* m) {
        return engine->find(std::string("ChaseCanvas/Bar/") + m)
            ->getComponent<UILayout>()
            ->offset.x;
    };
    // A marker's offset is the share of the way covered, scaled to the bar: with startX 0,
    // distance 100 and barWidth 400, x = 25 lands at 100.
    EXPECT_NEAR(markerX("GirlMarker"), (girlX - ui->startX) / ui->distance * ui->barWidth, 1e-3f);
    EXPECT_NEAR(markerX("HandMarker"), (girlX - 1 - ui->startX) / ui->distance * ui->barWidth,
                1e-3f);
    // Half a unit past her the distance is negative, and the bar must stay at the danger colour.
    hand().SetPosition(girlX + 0.5f);
    frame();
    EXPECT_TRUE(same(bar->color, ui->dangerColor));
}

TEST_F(ChaseRules, TheCandyJarCompletesTheLevelAndKeepsTheCheckpoint) {
    spawned();
    putPlayer(at("Checkpoints/Checkpoint1") + Vec2{0, 2});
    steps(3);
    ASSERT_EQ(GoodBad_CandyJarLevelManager::checkpointIndex, 0);
    // Switched off so that it cannot end the chase before she reaches the jar, which is the other
    // way to win.
    engine->find("Dreamcatcher")->setActive(false);  // the girl gets past it
    girl().transform().setPosition(Vec3(at("CandyJar") + Vec2{0, 0.6f}));
    steps(3);
    EXPECT_FALSE(Player::ins->playerRb->simulated()) << "the world stops";
    EXPECT_EQ(engine->find("CandyJar")->getComponent<Animator>()->currentState(), "Open");
    ASSERT_TRUE(runUntil([&] { return gm().gameState == GameManager::GameState::WIN; }, 2))
        << "the jar's animation completes the level";
    EXPECT_EQ(gm().sceneToLoad, "0_Bedroom");
    EXPECT_EQ(GoodBad_CandyJarLevelManager::checkpointIndex, 0) << "this way keeps it";
}

TEST_F(ChaseRules, AStarPushesThePlayerOnOnceAndIsUsedUp) {
    spawned();
    SceneObject* star = engine->find("Stars/Star1");
    ASSERT_NE(star, nullptr);
    // A Ref tests false once its object is gone, so the star's end can be seen without using the
    // raw pointer again.
    Ref<SceneObject> used = star;
    recorder->clearRequests();
    putPlayer(star->transform().position().xy());
    steps(3);
    EXPECT_GT(Player::ins->playerRb->velocity().x, 4) << "pushed to the right";
    EXPECT_FALSE(used) << "used up";
    std::vector<std::string> sounds = played();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "star"), 1);
    frame();
    EXPECT_EQ(Player::ins->PlayerAnimator->currentState(), "Boost");
}

// Her speed grows evenly from nothing at followDistanceMin to full at followDistanceMax and stays
// there beyond it. With 2 and 6 as the limits, a distance of 4 gives half speed.
TEST_F(ChaseRules, TheGirlWaitsNearThePlayerAndSpeedsUpWithDistance) {
    spawned();
    auto* follower = girl().getComponent<CandyJarFollowPlayer>();
    ASSERT_NE(follower, nullptr);
    float lo = follower->followDistanceMin, hi = follower->followDistanceMax;
    Vec2 g = girl().transform().position().xy();
    putPlayer(g + Vec2{lo - 0.05f, 0});
    steps(5);
    EXPECT_EQ(girl().transform().position().xy().x, g.x) << "within the near distance";

    putPlayer(g + Vec2{(lo + hi) / 2, 0});
    // One step only: she closes the gap as she moves, so a second step would already be slower
    // than half speed.
    steps(1);
    float moved = girl().transform().position().x - g.x;
    EXPECT_NEAR(moved, follower->speed / 2 * Time::kPhysicsStep, 1e-3f) << "half speed";
    EXPECT_FLOAT_EQ(follower->SpeedAt((lo + hi) / 2), follower->speed / 2);
    EXPECT_FLOAT_EQ(follower->SpeedAt(hi * 4), follower->speed);
}

// The note is read twice, right after the catch and again after the scene has reloaded, because it
// has to outlive the reload.
TEST_F(ChaseRules, TheHandCatchingTheGirlSaysSoOverTheChaseAgain) {
    spawned();
    hand().SetPosition(girl().transform().position().x + 0.2f);
    steps(3);
    const std::string line = "The hand caught the girl. Fly on ahead so she can run away!";
    EXPECT_EQ(lossNote(), line);
    ASSERT_TRUE(runUntil([&] { return gm().DieTimes == 1; }, 3));
    frame();
    EXPECT_EQ(lossNote(), line);
}

}  // namespace
}  // namespace nl::test
