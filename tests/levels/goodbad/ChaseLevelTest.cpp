/*
 * Plays the candy jar chase through with the autoplay pilot and checks its endings: a win at full
 * pace, the look of that win, a loss at a slow pace, and a win after one loss past a checkpoint.
 * The tests wait for spawned() and then run chase() until the girl is in or a loss is counted.
 * expectTheWin() follows the ending in order, from the stopped world through the lunge to the WIN
 * state, so it has to be called before the lunge is over.
 */
#include "core/SaveGameData.h"
#include "levels/goodbad/CandyJarProgressUI.h"
#include "levels/goodbad/ChaseFixture.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILayout.h"

namespace nl::test {
namespace {

// An autopilot plays the chase: through the pillars' gaps, keeping the girl close behind.
class ChaseLevel : public ChaseTest {
protected:
    bool reachedTheDreamcatcher() const { return !engine->find("Dreamcatcher"); }
    // Holds from the first loss on, so the second run of the respawn test asks for DieTimes > 1
    // instead.
    bool lost() const { return gm().DieTimes > 0; }
    // How long the hand would still have needed to reach her when she got in.
    float secondsToSpare() const {
        // The gap divided by the hand's speed: 6 units at 3 units a second would be 2 s. Read it
        // before the lunge moves the fingertip, or the gap is no longer the one she got in with.
        return (girl().transform().position().x - tipX()) / hand().speed;
    }
    // A failed ASSERT in here leaves only this helper; the calling test goes on after it.
    void expectTheWin() {
        EXPECT_TRUE(gm().player->playerRb->simulated() == false) << "the world stops";
        std::vector<std::string> sounds = played();
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), "handdies"), sounds.end());
        EXPECT_FALSE(playing("handchase"));
        EXPECT_FALSE(playing("candybg"));
        ASSERT_TRUE(runUntil([&] { return hand().finalAttack; }, 2)) << "the lunge";
        ASSERT_TRUE(runUntil([&] { return handState() == "Die"; }, 3));
        EXPECT_GE(tipX(), girl().transform().position().x - 0.2f) << "level with her";
        ASSERT_TRUE(runUntil([&] { return gm().gameState == GameManager::GameState::WIN; }, 3));
        // Winning by the dreamcatcher clears the checkpoint, unlike winning by the candy jar,
        // which keeps it.
        EXPECT_EQ(GoodBad_CandyJarLevelManager::checkpointIndex, -1);
        EXPECT_EQ(gm().sceneToLoad, "0_Bedroom") << "back to the house's bedroom";
        EXPECT_TRUE(gm().NextLvl->activeFlag());
        EXPECT_EQ(gm().GetVignetteData("House1_GoodBad")->miniLevel, 3);
    }
};

TEST_F(ChaseLevel, ASteadyPlayerBringsTheGirlToTheDreamcatcherWithSecondsToSpare) {
    LogCapture log;
    spawned();
    EXPECT_TRUE(looping("candybg"));
    float x0 = tipX();
    seconds(1);
    // Compared exactly, since the hand may not move at all yet.
    EXPECT_EQ(tipX(), x0) << "the hand waits for the start line";
    GoodBadHousePictures::snap(*engine, "chase-start");
    int furthest = -1;
    bool middle = false;
    ASSERT_TRUE(chase(kSteady, [&] {
        // Sampled on the way because the win sets the index back to -1; read after the ending, the
        // 2 would be lost.
        furthest = std::max(furthest, GoodBad_CandyJarLevelManager::checkpointIndex);
        if (!middle && playerAt().x > 55) {
            middle = true;
            GoodBadHousePictures::snap(*engine, "chase-middle");
        }
        // Stopping on a loss too lets the test fail at once instead of running out chase()'s 60
        // seconds.
        return reachedTheDreamcatcher() || lost();
    }));
    EXPECT_TRUE(looping("handchase") || reachedTheDreamcatcher());
    ASSERT_FALSE(lost());
    EXPECT_EQ(furthest, 2) << "past every checkpoint";
    std::vector<std::string> all = played();
    EXPECT_GE(std::count(all.begin(), all.end(), "star"), 2) << "stars on the way";
    // Taken before the 20 frames below, in which the lunge may already change the gap.
    float spare = secondsToSpare();
    EXPECT_GT(spare, 1.5f);
    EXPECT_LT(spare, 6.0f) << "a chase, not a stroll";
    std::printf("[ measured ] %.2f s to spare\n", spare);
    frames(20);
    GoodBadHousePictures::snap(*engine, "chase-lunge");
    expectTheWin();
    frames(20);
    GoodBadHousePictures::snap(*engine, "chase-end");
    EXPECT_EQ(log.count(LogLevel::Warning) + log.count(LogLevel::Error), 0) << log.text();
}

// The win looks like one: from the moment she is safe the bar shows the win's colour and the
// hand's marker stays behind hers, the lunging hand passes behind the candy pillars, and its
// forearm is solid, not a see-through band.
TEST_F(ChaseLevel, TheWinLooksLikeAWin) {
    spawned();
    ASSERT_TRUE(chase(kSteady, [&] { return reachedTheDreamcatcher() || lost(); }));
    ASSERT_FALSE(lost());
    auto& bar = *engine->find("ChaseCanvas")->getComponent<CandyJarProgressUI>();
    int red = 0, ahead = 0;
    // At most 240 frames, 4 s at 60 a second. frame() runs after the body, so the very first
    // picture of the win is checked as well.
    for (int i = 0; i < 240 && gm().gameState != GameManager::GameState::WIN; ++i, frame()) {
        Color c = bar.barImage->color;
        red += c.r == bar.winColor.r && c.g == bar.winColor.g && c.b == bar.winColor.b ? 0 : 1;
        ahead += bar.hand->offset.x > bar.girl->offset.x + 1 ? 1 : 0;
    }
    // The loop also ends when its frames run out; this tells the two endings apart.
    EXPECT_EQ(gm().gameState, GameManager::GameState::WIN);
    EXPECT_EQ(red, 0) << "frames of the win with the bar not in the win's colour ";
    EXPECT_EQ(ahead, 0) << "frames of the win with the hand's marker past hers";

    SpriteRenderer& handArt = *engine->find("Hand/Art")->getComponent<SpriteRenderer>();
    for (SpriteRenderer* pillar :
         engine->find("Pillars")->getComponentsInChildren<SpriteRenderer>())
        EXPECT_LT(handArt.order, pillar->order) << pillar->object().path() << " under the hand";

    const SpriteFrame* art = SpriteAtlas::shared().find(handArt.sprite);
    ASSERT_NE(art, nullptr);
    Image page = SpriteAtlas::shared().loadPage(art->page);
    // u0 and u1 are fractions of the atlas page: 0.25 on a page 1024 pixels wide is column 256.
    int x0 = static_cast<int>(art->u0 * static_cast<float>(page.width()));
    int x1 = static_cast<int>(art->u1 * static_cast<float>(page.width()));
    int y = static_cast<int>((art->v0 + art->v1) / 2 * static_cast<float>(page.height()));
    int clear = 0;  // the forearm's middle, from the picture's left edge to the wrist
    // Skips 3 columns at the edge and stops at 40% of the width: for art 200 pixels wide, columns
    // 3 to 79. Alpha of 250 or more passes as solid.
    for (int x = x0 + 3; x < x0 + (x1 - x0) * 4 / 10; ++x)
        clear += page.pixel(x, y).a < 250 ? 1 : 0;
    EXPECT_EQ(clear, 0) << "see-through pixels along the forearm";
}

TEST_F(ChaseLevel, ADawdlingPlayerLosesTheGirlToTheHand) {
    spawned();
    // Held to 3.6 units a second, the player may be at most 36 units from the start after 10 s.
    // chase() returns true for either ending, so the two checks below decide which it was.
    ASSERT_TRUE(chase(3.6f, [&] { return reachedTheDreamcatcher() || lost(); }));
    EXPECT_TRUE(lost());
    EXPECT_FALSE(reachedTheDreamcatcher());
}

TEST_F(ChaseLevel, LostPastACheckpointTheChaseGoesOnFromThereAndCanStillBeWon) {
    spawned();
    ASSERT_TRUE(chase(kSteady, [] { return GoodBad_CandyJarLevelManager::checkpointIndex == 0; }));
    // The player stops to look around; the hand catches up.
    ASSERT_TRUE(runUntil([&] { return handState() == "Grab"; }, 20));
    EXPECT_FALSE(playing("handchase"));
    ASSERT_TRUE(runUntil([&] { return lost(); }, 3));
    // The loss is counted first; the reloaded scene is there a frame later.
    frame();
    ASSERT_EQ(engine->sceneName(), "3_CandyChase");
    EXPECT_EQ(GoodBad_CandyJarLevelManager::checkpointIndex, 0);
    EXPECT_NEAR(playerAt().x, at("Checkpoints/Checkpoint1/WalkerSpawn").x, 1e-3f);
    EXPECT_NEAR(tipX(), at("Checkpoints/Checkpoint1/HandSpawn").x, 1e-3f);
    // The reloaded scene has its own spawn, which holds the world again until it is over.
    spawned();
    ASSERT_TRUE(chase(kSteady, [&] { return reachedTheDreamcatcher() || gm().DieTimes > 1; }));
    ASSERT_TRUE(reachedTheDreamcatcher());
    std::printf("[ measured ] %.2f s to spare after the respawn\n", secondsToSpare());
    expectTheWin();
}

}  // namespace
}  // namespace nl::test
