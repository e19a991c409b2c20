/*
 * Builds a dream map piece by piece and checks the rules that tie it together: seeds grow into
 * flowers, the last one completes the tutorial and opens the clouds, and the houses unlock in
 * order. The hub sits in the middle, counting the seeds, choosing the music and reading the saved
 * progress, while the counter shows what the hub counts. Progress is set on the game manager
 * before the hub starts, because it decides how the map begins. Most tests then move the player or
 * step the engine and read the results from the objects, the sounds and the save files.
 */
#include "core/SceneChange.h"
#include "game/GameTest.h"
#include "map/OpenableCloud.h"
#include "map/SeedGrow.h"
#include "map/VignetteCanvasInGameBehavior.h"
#include "map/VignetteHouse.h"
#include "map/VignetteLevelManager.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UIText.h"
#include "support/CaseName.h"

namespace nl::test {
namespace {

// A small dream map built in code: houses, seeds, a cloud, the counter and the hub.
class DreamMap : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        gm = &gameManager();
        soundTable();
    }
    // Makes a house with its lock and completed effect as children and all references wired. The
    // box is 2 by 2, so its side lies one unit from the centre.
    VignetteHouse& house(const std::string& name, Vec2 at) {
        SceneObject& o = engine->createObject(name);
        o.transform().setPosition(Vec3(at));
        auto& h = o.addComponent<VignetteHouse>();
        h.sr = &o.addComponent<SpriteRenderer>();
        h.sr->color = {0.2f, 0.3f, 0.4f,
                       1};  // the scene's own look, left alone for an unknown house
        auto& box = o.addComponent<BoxCollider>();
        box.setSize({2, 2});
        h.houseCollider = &box;
        SceneObject& lock = engine->createObject("Lock", &o);
        h.srLock = &lock.addComponent<SpriteRenderer>();
        h.completedFX = &engine->createObject("CompletedFX", &o);
        return h;
    }
    // Without a second argument the seed costs no dreamfuel and grows at the first touch.
    SeedGrow& seed(Vec2 at, int fuelNeeded = 0) {
        SceneObject& o = triggerAt("Seed", at, 0.4f);
        auto& s = o.addComponent<SeedGrow>();
        o.addComponent<SpriteRenderer>();
        s.flowerTemplate = engine->templateObject("Flower");
        s.dreamfuelNeeded = fuelNeeded;
        return s;
    }
    // The bank of cloud begins at the closed point and is to reach the open node after the given
    // time in seconds.
    OpenableCloud& cloud(Vec2 closed, Vec2 open, float lerpTime) {
        SceneObject& o = engine->createObject("Cloud");
        auto& c = o.addComponent<OpenableCloud>();
        c.cloud = &engine->createObject("Bank", &o);
        c.cloud->transform().setPosition(Vec3(closed));
        c.openNode = &engine->createObject("OpenNode", &o);
        c.openNode->transform().setPosition(Vec3(open));
        c.lerpTime = lerpTime;
        return c;
    }
    // Without a spawn the hub has nowhere to move the player, which is enough while the tutorial
    // is not done.
    VignetteLevelManager& hub(SceneObject* spawn = nullptr) {
        SceneObject& o = engine->createObject("VignetteLevelManager");
        auto& h = o.addComponent<VignetteLevelManager>();
        h.skipTutorialSpawn = spawn;
        return h;
    }
    // Needs the hub first, as the counter reads the seeds left from it. The total is given
    // separately and may differ from the seeds really placed.
    UIText& counter(VignetteLevelManager& h, int total) {
        SceneObject& o = engine->createObject("TutorialUI");
        auto& c = o.addComponent<VignetteCanvasInGameBehavior>();
        c.StarNumText = &engine->createObject("Count", &o).addComponent<UIText>();
        c.VLevelManager = &h;
        c.TotalSeeds = total;
        counter_ = &o;
        return *c.StarNumText;
    }
    bool counterGone() const { return !counter_; }
    // Flowers are recognised by this tag, which their template carries.
    std::size_t flowers() const { return engine->findAllWithTag("PurifyTrap").size(); }

    GameManager* gm = nullptr;
    // Turns empty when the object is destroyed, so a test can ask whether the counter is gone
    // without touching freed memory.
    Ref<SceneObject> counter_;
};

TEST_F(DreamMap, TheTutorialGrowsTheSeedsOneByOneThenSavesItselfAndOpensTheClouds) {
    // Three units apart with a trigger radius of 0.4, so each move reaches one seed only.
    Vec2 spots[] = {{3, 0}, {6, 0}, {9, 0}};
    for (Vec2 at : spots)
        seed(at);
    OpenableCloud& c = cloud({20, 0}, {20, 10}, 1.0f);
    VignetteLevelManager& h = hub();
    UIText& count = counter(h, 3);
    Player& p = livePlayer({0, 0});
    EXPECT_TRUE(looping("title"));
    EXPECT_EQ(h.seedCount, 3);
    EXPECT_EQ(count.text, "0/3");

    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Checked at the start of every round: the clouds must stay shut until the last seed has
        // grown.
        EXPECT_FALSE(c.opening);
        moveTo(p.object(), spots[i]);
        steps(1);
        // After the first seed two are left and the counter reads 1/3, after the second one is
        // left and it reads 2/3.
        EXPECT_EQ(h.seedCount, 2 - i);
        EXPECT_EQ(flowers(), static_cast<std::size_t>(i + 1));
        EXPECT_EQ(gm->TutorialCompletedWrapper.completed, i == 2);
        EXPECT_EQ(saved("TutorialCompleted.fun"), i == 2);
        // The label is not read after the last seed, as the counter is then about to be removed.
        if (i < 2) {
            EXPECT_EQ(count.text, std::to_string(i + 1) + "/3");
        }
    }
    EXPECT_TRUE(c.opening) << "opened in the same trigger hook as the last seed";
    steps(1);
    EXPECT_TRUE(counterGone());
    // A little longer than the cloud's one second, so it has arrived exactly at the open point.
    seconds(1.1f);
    EXPECT_EQ(c.cloud->transform().position(), Vec3(20, 10, 0));
}

TEST_F(DreamMap, AMapWithoutSeedsNeverCompletesItsTutorial) {
    VignetteLevelManager& h = hub();
    UIText& count = counter(h, 8);
    livePlayer();
    seconds(2);
    EXPECT_EQ(h.seedCount, 0);
    // The counter shows the total less the seeds left, 8 - 0, so it looks full. Completion hangs
    // on a seed growing and not on the number left being zero.
    EXPECT_EQ(count.text, "8/8");
    EXPECT_FALSE(gm->TutorialCompletedWrapper.completed);
    EXPECT_FALSE(saved("TutorialCompleted.fun"));
}

TEST_F(DreamMap, ADoneTutorialStartsAtTheSpawnWithFlowersAndTheCloudsOpening) {
    gm->TutorialCompletedWrapper.completed = true;
    // It asks for two fuel and the player will have one, so only the free growth of a done
    // tutorial can turn it into a flower.
    SeedGrow& s = seed({3, 0}, 2);
    OpenableCloud& c = cloud({20, 0}, {20, 10}, 1.0f);
    SceneObject& spawn = engine->createObject("Spawn");
    spawn.transform().setPosition({12, -3, 0});
    VignetteLevelManager& h = hub(&spawn);
    counter(h, 8);
    // The seed is destroyed in the step below, so it is watched through a reference that empties
    // itself.
    Ref<SeedGrow> seedRef = &s;
    Player& p = player({0, 0});
    p.IncreaseDreamfuel();
    // Cleared after the fuel is given, so the list holds only what the map itself asks to play.
    recorder->clearRequests();
    steps(1);
    EXPECT_TRUE(looping("vingette"));
    EXPECT_FALSE(playing("title"));
    EXPECT_EQ(p.transform().position(), Vec3(12, -3, 0));
    EXPECT_TRUE(c.opening);
    EXPECT_FALSE(seedRef) << "replaced by its flower";
    EXPECT_EQ(flowers(), 1u);
    EXPECT_EQ(p.Dreamfuel(), 1) << "no fuel spent";
    EXPECT_EQ(played(), std::vector<std::string>{"vingette"}) << "no seed sound";
    EXPECT_TRUE(counterGone());
}

// The wins in each house and the state each should then have: 0 is locked, 1 open and 2 completed.
struct LookCase {
    const char* name;
    int pressureWon, goodBadWon;
    int pressureState, goodBadState;
};
NL_CASE_PRINTS_ITS_NAME(LookCase)

class HouseLooks : public DreamMap, public ::testing::WithParamInterface<LookCase> {};

TEST_P(HouseLooks, FollowTheLockStates) {
    const LookCase& c = GetParam();
    // Set before the houses and the hub first step, since they take their look from these counts.
    gm->GetVignetteData("House2_Pressure")->miniLevel = c.pressureWon;
    gm->GetVignetteData("House1_GoodBad")->miniLevel = c.goodBadWon;
    VignetteHouse& pressure = house("House2_Pressure", {10, 0});
    VignetteHouse& goodBad = house("House1_GoodBad", {20, 0});
    VignetteHouse& unknown = house("House9_Nowhere", {30, 0});
    hub();
    steps(1);
    struct {
        VignetteHouse* house;
        int state;
    } houses[] = {{&pressure, c.pressureState}, {&goodBad, c.goodBadState}};
    for (auto& h : houses) {
        SCOPED_TRACE(h.house->object().name());
        EXPECT_EQ(h.house->GetState(), h.state);
        bool locked = h.state == 0;
        EXPECT_EQ(h.house->sr->color, locked ? (Color{0.5f, 0.5f, 0.5f, 1}) : Color::white());
        EXPECT_EQ(h.house->srLock->enabled(), locked);
        EXPECT_EQ(h.house->completedFX->activeFlag(), h.state == 2);
        // A locked house is solid and keeps the player out. An open one becomes a trigger, so the
        // player can pass through to the door.
        EXPECT_EQ(h.house->houseCollider->isTrigger(), !locked);
    }
    // A name without progress data gives -1, and the house keeps the colour, lock and effect it
    // was built with.
    EXPECT_EQ(unknown.GetState(), -1);
    EXPECT_EQ(unknown.sr->color, (Color{0.2f, 0.3f, 0.4f, 1}));
    EXPECT_TRUE(unknown.srLock->enabled());
    EXPECT_TRUE(unknown.completedFX->activeFlag());
}

// The second house opens only when the first has all three wins: with two and three it is still
// locked, however much was won in it.
INSTANTIATE_TEST_SUITE_P(Map, HouseLooks,
                         ::testing::Values(LookCase{"nothing_won", 0, 0, 1, 0},
                                           LookCase{"two_won", 2, 0, 1, 0},
                                           LookCase{"first_house_done", 3, 0, 2, 1},
                                           LookCase{"second_started", 3, 2, 2, 1},
                                           LookCase{"all_done", 3, 3, 2, 2},
                                           LookCase{"second_won_first_not", 2, 3, 1, 0}));

TEST_F(DreamMap, ALockedHouseKeepsThePlayerFromItsDoorAnOpenOneLetsItIn) {
    struct Case {
        const char* house;
        bool entered;
    } cases[] = {{"House1_GoodBad", false}, {"House2_Pressure", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.house);
        newRun();
        // The new run has its own game manager, so the pointer from the set-up must be fetched
        // again before it is used.
        gm = &gameManager();
        soundTable();
        VignetteHouse& h = house(c.house, {4, 0});
        SceneObject& doorObject = triggerAt("Door", {4, 0}, 0.4f);
        // The door sits at the centre of the house, where only a player let through the walls can
        // reach it.
        doorObject.transform().setParent(&h.transform());
        doorObject.addComponent<SceneChange>().LoadSceneName = "0_BedRoom";
        hub();
        Player& p = livePlayer({0, 0});
        recorder->clearRequests();
        for (int i = 0; i < 100; ++i) {
            // Renewed before every step, so the push goes on after a bump and the wall has to hold
            // against it.
            p.playerRb->setVelocity({6, 0});
            steps(1);
        }
        bool drawnIn = !played().empty() && played().front() == "nightmarebubble";
        EXPECT_EQ(drawnIn, c.entered);
        if (!c.entered) {
            // The house's centre at 4, less half its width, less 0.25 gives 2.75, and the player
            // must have stayed short of that.
            EXPECT_LT(p.transform().position().x, 4 - 1 - 0.25f) << "it bumped against the house";
        }
    }
}

TEST_F(DreamMap, LeavingTheMapStopsItsMusic) {
    hub();
    steps(1);
    ASSERT_TRUE(looping("title"));
    engine->loadScene("Stage");
    steps(1);
    EXPECT_EQ(recorder->playingClips(), std::vector<std::string>{});
}

TEST_F(DreamMap, EachVisitHasItsOwnHubAndASecondHubStepsAside) {
    VignetteLevelManager& first = hub();
    steps(1);
    EXPECT_EQ(VignetteLevelManager::instance.get(), &first);
    SceneObject& extra = engine->createObject("Extra");
    extra.addComponent<VignetteLevelManager>();
    // Checked before any step: the second hub gives way as soon as it is added.
    EXPECT_TRUE(extra.isDestroyed());
    EXPECT_TRUE(looping("title"));
    steps(1);
    EXPECT_TRUE(looping("title")) << "the hub that stepped aside leaves the music alone";
    EXPECT_EQ(VignetteLevelManager::instance.get(), &first);

    engine->loadScene("Vignette");
    steps(1);
    // The instance empties with its scene, which leaves room for the next visit's hub to take its
    // place.
    EXPECT_FALSE(VignetteLevelManager::instance) << "the previous visit's hub is gone";
    VignetteLevelManager& second = hub();
    EXPECT_EQ(VignetteLevelManager::instance.get(), &second);
    steps(1);
    EXPECT_EQ(gm->LevelManager.get(), &second.object());
}

TEST_F(DreamMap, DeveloperKeysSaveTheProgressAndGoToTheFirstScene) {
    hub();
    steps(1);
    Input& input = *engine->system<Input>();
    input.pressKey(Key::S);
    steps(1);
    EXPECT_TRUE(saved("VignetteDictionary.fun"));
    // Released first, so the next step sees Escape alone.
    input.releaseKey(Key::S);
    input.pressKey(Key::Escape);
    steps(1);
    EXPECT_EQ(engine->sceneName(), "MainMenu");
}

}  // namespace
}  // namespace nl::test
