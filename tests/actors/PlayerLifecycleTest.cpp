/*
 * Walks a player from creation through its first frame, its animation events and a scene reload,
 * with and without a game manager. The events are called by name, as an animation would, so no
 * clip has to play.
 */
#include "actors/ActorsFixture.h"

namespace nl::test {
namespace {

class PlayerLifecycle : public ActorsTest {};

TEST_F(PlayerLifecycle, FirstFrameRegistersHidesMarkersAndHoldsTheWorld) {
    GameManager& gm = gameManager();
    SceneObject& rock = actor("Rock", "Untagged", {3, 0}, BodyType::Dynamic);
    Player& first = player({0, 0}, 2);
    Player& second = player({5, 0});
    EXPECT_EQ(Player::ins.get(), &second) << "the last player created is the scene's";
    // Health is only set in the first frame, so a new player reads 0 until a step has run.
    EXPECT_EQ(first.Health(), 0);
    steps(1);
    EXPECT_EQ(first.Health(), 1);
    EXPECT_EQ(gm.player.get(), &second) << "each player stores itself on its first frame";
    for (auto& marker : first.DreamfuelsAround)
        EXPECT_FALSE(marker->activeFlag());
    EXPECT_FALSE(rock.getComponent<Body>()->simulated());
    EXPECT_FALSE(first.playerRb->simulated());
}

TEST_F(PlayerLifecycle, AnimationEventsDriveTheLevel) {
    GameManager& gm = gameManager();
    Player& p = player();
    steps(1);
    ASSERT_TRUE(p.PlayerAnimator);

    p.callOperation("UnpausePlayerAfterSpawnAnim");
    EXPECT_TRUE(p.playerRb->simulated());

    p.callOperation("StartRotating");
    // Turns add up: two calls together give 20 degrees, and StopRotating then goes straight back
    // to no rotation.
    p.callOperation("StartRotating");
    EXPECT_NEAR(p.transform().localAngle(), 20.0f, 1e-3f);
    p.callOperation("StopRotating");
    EXPECT_EQ(p.transform().localRotation(), Quat::identity());

    // The death is counted as soon as the event is called, while the scene itself is still the old
    // one until the next step.
    int dieTimes = gm.DieTimes;
    p.callOperation("ReloadScene");
    EXPECT_EQ(gm.DieTimes, dieTimes + 1);
    steps(1);  // the reload takes effect at the end of the frame
    EXPECT_FALSE(Player::ins) << "the reloaded scene has no player of its own";
    EXPECT_TRUE(GameManager::ins) << "the game manager is kept across loads";
}

TEST_F(PlayerLifecycle, WorksWithoutAGameManager) {
    Player& p = player();
    steps(1);
    EXPECT_EQ(p.Health(), 1);
    // With no game manager nothing stops the world in the first frame, so the enemy's contact
    // arrives without an UnPause.
    EXPECT_TRUE(p.playerRb->simulated());
    actor("Enemy", "Enemy", {0.1f, 0});
    steps(1);
    EXPECT_EQ(p.Health(), 0);
    EXPECT_EQ(p.PlayerAnimator->currentState(), "Death");
    p.callOperation("ReloadScene");  // nothing to reload through: nothing happens
    steps(1);
    EXPECT_TRUE(Player::ins);
}

}  // namespace
}  // namespace nl::test
