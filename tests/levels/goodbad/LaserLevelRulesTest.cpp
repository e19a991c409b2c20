/*
 * Tries the rules of the laser level in its real scene: what keeps or empties the points, when the
 * lock opens, how the door and the black hole complete the level, and which note a loss leaves. A
 * test usually calls turnBad to get into the bad dream, picks pieces by index without their
 * flight, puts the player at a spot and runs frames. Points are kept outside the scene, so they
 * survive the reload after a death, while pointers into the scene do not and are looked up again.
 */
#include "camera/LevelTransition.h"
#include "levels/goodbad/GoodBad_Collectibles.h"
#include "levels/goodbad/GoodBad_LaserEyeLevelManager.h"
#include "levels/goodbad/LaserFixture.h"
#include "platform/ui/UIImage.h"
#include "tilt/TiltSensitivityUI.h"

namespace nl::test {
namespace {

using State = GameManager::GameState;

// The laser level opened on its own: the dream is turned bad from the test once the introduction
// is over, and the player is put where each rule is tried. The shadow is sent away, so that only
// the rule under test decides.
class LaserRules : public LaserTest {
protected:
    std::string firstScene() const override { return "1_SaveChild"; }
    void run(float s) {
        // Counts 60 frames to the second and rounds to the nearest, so 1.4 s is 84 frames even if
        // the float product falls just below it.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i)
            frame();
    }
    // Past the introduction, into the bad dream.
    void turnBad() {
        // Outlasts the introduction; the dream is changed after that, and one more second lets the
        // change finish before the player's body is checked.
        run(5.2f);
        engine->findComponent<LevelTransition>()->GoodToBadLevelChange();
        run(1);
        ASSERT_TRUE(Player::ins->playerRb->simulated());
        if (SceneObject* shadow = engine->find("BadDreamStuff/Shadow"))
            shadow->transform().setPosition({11.5f, 5, 0});
    }
    GoodBad_LaserEyeLevelManager& manager() { return *GoodBad_LaserEyeLevelManager::ins; }
    GoodBad_Collectibles& piece(std::size_t i) { return *manager().collectibles[i]; }
    void pick(std::size_t i) {
        // Does in one go what a touch and the flight's end do apart: first the point, then the
        // piece's removal.
        manager().PickupCollectible(piece(i));
        piece(i).SetCollected();
    }
    SceneObject* find(const std::string& path) const { return engine->find(path); }
    SceneObject& route(int k) {
        return *manager().FootprintRoute[static_cast<std::size_t>(k)].get();
    }
    // One alpha for each icon, in child order: 1 for a collected piece, 0.28 for one still to
    // find. The list is empty if the icons are not there.
    std::vector<float> iconAlphas() const {
        std::vector<float> out;
        if (SceneObject* icons = find("LaserCanvas/Icons"))
            for (Transform* t : icons->transform().children())
                out.push_back(t->object().getComponent<UIImage>()->color.a);
        return out;
    }
    void put(Vec2 at) { Player::ins->transform().setPosition(Vec3(at)); }
    State state() const { return GameManager::ins->gameState; }
    // Restarts after a death, through the player's death animation.
    void die() {
        GoodBad_LaserEyeLevelManager::Lose();
        // The Ref turns null when the old manager is destroyed, which shows that the scene was
        // replaced. The new manager has the same name, so searching by name could not tell them
        // apart.
        Ref<SceneObject> old = find("GoodBadLevelManager1");
        ASSERT_TRUE(runUntil([&] { return !old; }, 3));
        frame();
    }
};

TEST_F(LaserRules, PointsSurviveADeathAndTheLockOpensTheStepAfterTheThird) {
    turnBad();
    for (int k = 0; k < 4; ++k)
        EXPECT_FALSE(route(k).activeFlag()) << "no route before the first piece";
    pick(0);
    pick(1);
    EXPECT_EQ(points(), 2);
    // With points collected, routes 0 up to that number show: two points light 0, 1 and 2 and
    // leave 3 dark. With no points not even route 0 shows.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(route(k).activeFlag(), k <= 2) << "route " << k;
    die();
    EXPECT_EQ(points(), 2) << "kept across the death";
    // Checked before turnBad, one frame after the reload, so the collected pieces must be gone
    // from the start and not just once the dream turns.
    EXPECT_FALSE(piece(0).object().activeFlag()) << "gone at once";
    EXPECT_FALSE(piece(1).object().activeFlag());
    EXPECT_TRUE(piece(2).object().activeFlag());
    EXPECT_EQ(iconAlphas(), (std::vector<float>{1, 1, 0.28f}));

    turnBad();
    ASSERT_TRUE(find("BadDreamStuff/Gate/Lock")) << "two points leave the lock";
    pick(2);
    EXPECT_TRUE(find("BadDreamStuff/Gate/Lock")) << "until the next physics step";
    steps(1);
    EXPECT_FALSE(find("BadDreamStuff/Gate/Lock"));
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(route(k).activeFlag()) << "route " << k;
    EXPECT_EQ(iconAlphas(), (std::vector<float>{1, 1, 1}));
}

TEST_F(LaserRules, ThePausePanelsRestartEmptiesThePoints) {
    turnBad();
    pick(0);
    pick(2);
    // Unlike a death, which keeps the points, this way of restarting empties them.
    engine->findComponent<TiltSensitivityUI>(true)->RestartCurrentLevel();
    frame();
    frame();
    EXPECT_EQ(points(), 0);
    EXPECT_TRUE(piece(0).object().activeFlag());
    EXPECT_EQ(iconAlphas(), (std::vector<float>{0.28f, 0.28f, 0.28f}));
}

TEST_F(LaserRules, TheDoorAndTheBlackHoleIgnoreTwoPoints) {
    turnBad();
    pick(0);
    pick(1);
    recorder->clearRequests();
    put({11.6f, 0.5f});
    run(2);
    EXPECT_TRUE(played().empty()) << "the door stays shut";
    put({8.2f, -4.2f});
    // Longer than the second and a half the black hole takes to complete the level, so a wrongly
    // accepted player would show up as a WIN.
    run(2.5f);
    EXPECT_EQ(state(), State::RUNNING);
    EXPECT_EQ(points(), 2);
}

TEST_F(LaserRules, TheBlackHoleCompletesTheLevelASecondAndAHalfLater) {
    turnBad();
    pick(0);
    pick(1);
    pick(2);
    // Gives the lock the physics step it needs to open after the third piece.
    steps(1);
    int before = vibrations();
    put({8.2f, -4.2f});
    // The vibration marks the moment the black hole takes the player, and the timing starts from
    // it: still running after 1.4 s, won by 1.55 s.
    ASSERT_TRUE(runUntil([&] { return vibrations() > before; }, 0.5f));
    run(1.4f);
    EXPECT_EQ(state(), State::RUNNING);
    run(0.15f);
    EXPECT_EQ(state(), State::WIN);
    EXPECT_EQ(GameManager::ins->sceneToLoad, "2_HandsCave");
    EXPECT_EQ(points(), 0) << "a level won through the black hole empties the points";
}

TEST_F(LaserRules, TheDoorCompletesTheLevelAfterItsAnimationAndAReplayStartsAtZero) {
    turnBad();
    pick(0);
    pick(1);
    pick(2);
    steps(1);
    recorder->clearRequests();
    put({11.4f, 0.5f});
    // The first sound marks the door's start. The win must then come later than 1 s and no later
    // than about 1.5 s.
    ASSERT_TRUE(runUntil([&] { return !played().empty(); }, 0.5f));
    EXPECT_EQ(played(), (std::vector<std::string>{"dooropen"}));
    EXPECT_TRUE(Player::ins->PlayerAnimator->isInState("Shocked"));
    run(1.0f);
    EXPECT_EQ(state(), State::RUNNING) << "the door is still opening";
    ASSERT_TRUE(runUntil([&] { return state() == State::WIN; }, 0.5f));
    EXPECT_EQ(points(), 0);

    // Loads the level anew after a win, so pieces, lock and icons must all be back as at the first
    // visit.
    GameManager::ins->LoadLevel("1_SaveChild");
    frame();
    frame();
    turnBad();
    EXPECT_EQ(points(), 0);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(piece(i).object().activeFlag()) << "piece " << i;
    EXPECT_TRUE(find("BadDreamStuff/Gate/Lock"));
    EXPECT_EQ(iconAlphas(), (std::vector<float>{0.28f, 0.28f, 0.28f}));
}

TEST_F(LaserRules, APieceNotInUseHasNoIconButStillCounts) {
    SceneObject* bad = nullptr;
    for (SceneObject* o : engine->roots())
        if (o->name() == "BadDreamStuff") bad = o;
    ASSERT_NE(bad, nullptr);
    Transform* pants = bad->transform().find("Collectibles/Pants");
    ASSERT_NE(pants, nullptr);
    // Set before the dream turns bad, so that the flag is in place by the time the icons are
    // counted.
    pants->object().getComponent<GoodBad_Collectibles>()->inUse = false;
    turnBad();
    EXPECT_EQ(iconAlphas().size(), 2u);
    // Index 2 has to be the pants: a piece with an icon would turn one of the two remaining alphas
    // to 1.
    pick(2);
    EXPECT_EQ(points(), 1);
    EXPECT_EQ(iconAlphas(), (std::vector<float>{0.28f, 0.28f}));
}

TEST_F(LaserRules, ABeamAndTheShadowEachSayWhatCaughtThePlayer) {
    turnBad();
    // Goes through the manager's Lose, whose note is the one about the beam.
    die();
    EXPECT_EQ(lossNote(), "A laser beam caught you. Fly past while the eye is closed!");

    turnBad();
    // Looked up after the second turnBad, because the reload replaced the earlier shadow.
    SceneObject* shadow = find("BadDreamStuff/Shadow");
    ASSERT_NE(shadow, nullptr);
    // Puts the player back beside the shadow before each step, as either may have moved, and gives
    // up after 20 steps.
    for (int i = 0; i < 20 && Player::ins->Health() > 0; ++i) {
        put(shadow->transform().position().xy() + Vec2{0.3f, 0});
        steps(1);
    }
    ASSERT_LE(Player::ins->Health(), 0) << "the shadow caught the player";
    EXPECT_EQ(lossNote(), "The shadow caught you. Keep out of its sight!");
}

}  // namespace
}  // namespace nl::test
