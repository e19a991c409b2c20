/*
 * Checks what touching other objects does to the player's health, fuel, animation and feedback. A
 * first step starts the player and fills its list of markers, and UnPause then frees the world if
 * a game manager has stopped it. Touching objects are placed so that they overlap the player in
 * the next step, and the counts are compared after it. Sounds are counted through warnings in the
 * log, which is why the sound table is made wherever they are checked.
 */
#include <string>
#include <vector>

#include "actors/ActorsFixture.h"
#include "map/FlowerGrow.h"
#include "support/CaseName.h"

namespace nl::test {
namespace {

// A flower that grows or refuses as the test says, and counts how often it was asked.
class TestFlower : public FlowerGrow {
public:
    bool grows = true;
    // A refusal counts as well, which separates a flower that was asked and said no from one that
    // was never asked.
    int asked = 0;
    bool LevelUp() override {
        ++asked;
        return grows;
    }
};

struct Touch {
    std::string tag;
    bool trigger = false;
    bool flower = false;  // carries a flower
    bool flowerGrows = true;
};

// The purify trap cases show the order of the rules: with no fuel the flower is not asked at all,
// a flower that refuses is asked once and the fuel stays at 2, and one that grows takes a single
// unit, leaving 1.
struct ContactCase {
    const char* name;
    int fuelBefore;
    std::vector<Touch> touches;  // all touching the player in the same physics step
    int health;
    int fuel;
    int vibrations;
    int sounds;
    const char* state;  // the player's animator after the step
    bool worldPaused;
    int flowerAsked;
};
NL_CASE_PRINTS_ITS_NAME(ContactCase)

class PlayerContacts : public ActorsTest, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(PlayerContacts, ReactByTheOtherObjectsTag) {
    const ContactCase& c = GetParam();
    GameManager& gm = gameManager();
    soundTable();
    Player& p = player({0, 0}, 5);
    steps(1);  // the first frame stops the world until the spawn animation lets it go
    gm.UnPause();
    // Fuel is added only after the first step, when the markers are known, and before the log
    // capture and the vibration count begin, so that the setup cannot show up in the results.
    for (int i = 0; i < c.fuelBefore; ++i)
        p.IncreaseDreamfuel();

    std::vector<TestFlower*> flowers;
    // The objects stand 0.1, 0.2 and 0.3 away, all well within the 0.6 that two radii of 0.3
    // reach, so every one of them touches in the same step.
    for (std::size_t i = 0; i < c.touches.size(); ++i) {
        const Touch& t = c.touches[i];
        SceneObject& o =
            actor("Other" + std::to_string(i), t.tag, {0.1f * static_cast<float>(i + 1), 0},
                  BodyType::Kinematic, t.trigger);
        if (t.flower) {
            flowers.push_back(&o.addComponent<TestFlower>());
            flowers.back()->grows = t.flowerGrows;
        }
    }
    LogCapture log;
    int vibrationsBefore = vibrations();
    steps(1);

    EXPECT_EQ(p.Health(), c.health);
    EXPECT_EQ(p.Dreamfuel(), c.fuel);
    EXPECT_EQ(vibrations() - vibrationsBefore, c.vibrations);
    EXPECT_EQ(emptySoundRequests(log), c.sounds);
    // The state is read after a single step, so the trigger set by a contact has to take effect
    // within that same step.
    EXPECT_EQ(p.PlayerAnimator->currentState(), c.state);
    EXPECT_EQ(!p.playerRb->simulated(), c.worldPaused);
    int asked = 0;
    for (TestFlower* f : flowers)
        asked += f->asked;
    EXPECT_EQ(asked, c.flowerAsked);
}

INSTANTIATE_TEST_SUITE_P(
    Actors, PlayerContacts,
    ::testing::Values(
        ContactCase{"enemy", 0, {{"Enemy"}}, 0, 0, 1, 1, "Death", true, 0},
        // The first contact stops the world, and a body out of the simulation hears no more
        // contacts: the second enemy of the step goes unreported (see EveryEnemyContactCosts).
        ContactCase{
            "two_enemies_in_one_step", 0, {{"Enemy"}, {"Enemy"}}, 0, 0, 1, 1, "Death", true, 0},
        ContactCase{
            "enemy_trigger_is_no_contact", 0, {{"Enemy", true}}, 1, 0, 0, 0, "Idle", false, 0},
        ContactCase{"dream_fuel", 0, {{"DreamFuel"}}, 1, 1, 1, 1, "Idle", false, 0},
        ContactCase{
            "purify_trap_with_fuel", 2, {{"PurifyTrap", true, true}}, 1, 1, 0, 0, "Idle", false, 1},
        ContactCase{"purify_trap_without_fuel",
                    0,
                    {{"PurifyTrap", true, true}},
                    1,
                    0,
                    0,
                    0,
                    "Idle",
                    false,
                    0},
        ContactCase{"purify_trap_refusing_flower",
                    2,
                    {{"PurifyTrap", true, true, false}},
                    1,
                    2,
                    0,
                    0,
                    "Idle",
                    false,
                    1},
        ContactCase{
            "purify_trap_without_flower", 2, {{"PurifyTrap", true}}, 1, 2, 0, 0, "Idle", false, 0},
        ContactCase{
            "speed_boost_trigger", 0, {{"SpeedBoost", true}}, 1, 0, 0, 0, "Boost", false, 0},
        ContactCase{"speed_boost_collision", 0, {{"SpeedBoost"}}, 1, 0, 0, 0, "Idle", false, 0},
        ContactCase{"other_tags",
                    1,
                    {{"Nightmare"}, {"enemy"}, {"Dreamer", true}},
                    1,
                    1,
                    0,
                    0,
                    "Idle",
                    false,
                    0}));

class PlayerDamage : public ActorsTest {};

// With the world left running (no game manager to stop it), each enemy touching in the same step
// costs a point and repeats the death's sound, vibration and trigger.
TEST_F(PlayerDamage, EveryEnemyContactCosts) {
    soundTable();
    // Health goes from 1 to -1, one point for each enemy; it is not held at zero.
    Player& p = player();
    steps(1);
    actor("Enemy1", "Enemy", {0.1f, 0});
    actor("Enemy2", "Enemy", {-0.1f, 0});
    LogCapture log;
    steps(1);
    EXPECT_EQ(p.Health(), -1);
    EXPECT_EQ(vibrations(), 2);
    EXPECT_EQ(emptySoundRequests(log), 2);
    EXPECT_EQ(p.PlayerAnimator->currentState(), "Death");
}

class PlayerFuel : public ActorsTest {};

TEST_F(PlayerFuel, EachDropTouchedShowsTheNextMarker) {
    GameManager& gm = gameManager();
    Player& p = player({0, 0}, 5);
    steps(1);
    gm.UnPause();
    ASSERT_EQ(p.DreamfuelsAround.size(), 5u);
    std::vector<Ref<SceneObject>> drops;
    for (int i = 0; i < 3; ++i) {
        // One drop at a time is placed and taken before the next appears, so each step adds
        // exactly one unit and lights the marker at the old count: the first drop shows marker 0,
        // the third marker 2.
        drops.emplace_back(&actor("Drop" + std::to_string(i), "DreamFuel", {0.2f, 0}));
        steps(1);
    }
    EXPECT_EQ(p.Dreamfuel(), 3);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(p.DreamfuelsAround[i]->activeFlag(), i < 3) << "marker " << i;
    for (auto& d : drops)
        EXPECT_FALSE(d) << "a drop taken stays in the world";

    // Giving one back lowers the count from 3 to 2 and hides the marker at the new count, index 2.
    // The markers below it stay lit.
    p.DecreaseDreamfuel();
    EXPECT_EQ(p.Dreamfuel(), 2);
    EXPECT_FALSE(p.DreamfuelsAround[2]->activeFlag());
    EXPECT_TRUE(p.DreamfuelsAround[1]->activeFlag());
}

TEST_F(PlayerFuel, MoreFuelThanMarkersOnlyCounts) {
    gameManager();
    Player& p = player({0, 0}, 1);
    steps(1);
    // The count runs past the single marker to 3, and the two units without a marker must not
    // reach outside the list.
    for (int i = 0; i < 3; ++i)
        p.IncreaseDreamfuel();
    EXPECT_EQ(p.Dreamfuel(), 3);
    EXPECT_TRUE(p.DreamfuelsAround[0]->activeFlag());
    // Four decreases from 3 pass through 0 to -1. The marker goes dark when the count drops from 1
    // to 0, and the last call finds no marker to hide but still counts.
    for (int i = 0; i < 4; ++i)
        p.DecreaseDreamfuel();
    EXPECT_EQ(p.Dreamfuel(), -1);
    EXPECT_FALSE(p.DreamfuelsAround[0]->activeFlag());
}

}  // namespace
}  // namespace nl::test
