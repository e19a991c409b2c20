/*
 * Tests how seeds turn into flowers, how flowers grow and are used up, and how a cloud slides from
 * its closed to its open place. Helpers build the objects, moveTo puts one onto another, and
 * stepping the engine lets the touches take effect. Results are read back from the components, the
 * player's fuel, the recorded sounds and the vibration count. A seed hands over to a flower
 * through the Flower template, and the grown flower is found again by its tag. Clouds need no
 * touch: they are opened by a call and watched over time.
 */
#include "game/GameTest.h"
#include "map/FlowerGrow.h"
#include "map/OpenableCloud.h"
#include "map/SeedGrow.h"
#include "platform/render/SpriteRenderer.h"
#include "support/CaseName.h"

namespace nl::test {
namespace {

class Seeds : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        gameManager();
        soundTable();
    }
    // The template named Flower has to carry the tag PurifyTrap, or flowers() would miss what this
    // seed grows into.
    SeedGrow& seed(Vec2 at, int fuelNeeded, SceneObject* parent = nullptr) {
        SceneObject& o = triggerAt("Seed", at, 0.4f);
        if (parent) o.transform().setParent(&parent->transform());
        auto& s = o.addComponent<SeedGrow>();
        o.addComponent<SpriteRenderer>();
        s.flowerTemplate = engine->templateObject("Flower");
        s.dreamfuelNeeded = fuelNeeded;
        return s;
    }
    // Makes a flower without a seed, under the same tag, so flowers() counts it too. The scales
    // hold one entry per level, starting at level 0, so the default of one entry leaves nothing to
    // grow to.
    FlowerGrow& flower(Vec2 at, std::vector<float> scales = {1}) {
        SceneObject& o = triggerAt("Flower", at, 0.5f);
        o.setTag("PurifyTrap");
        auto& f = o.addComponent<FlowerGrow>();
        f.flowerScales = std::move(scales);
        return f;
    }
    std::vector<SceneObject*> flowers() const { return engine->findAllWithTag("PurifyTrap"); }
};

struct FuelCase {
    const char* name;
    int needed;
    int carried;
    bool grows;
    // Fuel after the touch. The needed amount is a threshold, not a price: 3 carried of 3 needed
    // leaves 2, and 5 of 3 leaves 4. A seed that needs 0 takes nothing.
    int left;
};
NL_CASE_PRINTS_ITS_NAME(FuelCase)

class SeedFuel : public Seeds, public ::testing::WithParamInterface<FuelCase> {};

TEST_P(SeedFuel, GrowsForEnoughFuelAndTakesOneAtMost) {
    const FuelCase& c = GetParam();
    SceneObject& bed = engine->createObject("Bed");
    SeedGrow& s = seed({3, 0}, c.needed, &bed);
    int grown = 0;
    s.onSeedGrow.add([&] { ++grown; });
    // The seed's object is gone once it has grown, and s with it, so a Ref taken beforehand is
    // what can still be asked.
    Ref<SceneObject> seedObject = &s.object();
    Player& p = livePlayer({0, 0});
    for (int i = 0; i < c.carried; ++i)
        p.IncreaseDreamfuel();
    // Sounds and vibrations count from here, which keeps whatever the set-up caused out of the
    // result.
    recorder->clearRequests();
    int before = vibrations();
    moveTo(p.object(), {3, 0});
    steps(1);
    EXPECT_EQ(grown, c.grows ? 1 : 0);
    EXPECT_EQ(p.Dreamfuel(), c.left);
    EXPECT_EQ(bool(seedObject), !c.grows);
    EXPECT_EQ(vibrations() - before, c.grows ? 1 : 0);
    EXPECT_EQ(played(), c.grows ? std::vector<std::string>{"star"} : std::vector<std::string>{});
    ASSERT_EQ(flowers().size(), c.grows ? 1u : 0u);
    if (c.grows) {
        EXPECT_EQ(flowers()[0]->transform().position(), Vec3(3, 0, 0));
        EXPECT_EQ(flowers()[0]->parentObject(), &bed)
            << "the flower takes the seed's place in the tree";
    }
}

INSTANTIATE_TEST_SUITE_P(Map, SeedFuel,
                         ::testing::Values(FuelCase{"too_little", 3, 2, false, 2},
                                           FuelCase{"just_enough", 3, 3, true, 2},
                                           FuelCase{"plenty", 3, 5, true, 4},
                                           FuelCase{"free_empty", 0, 0, true, 0},
                                           FuelCase{"free_carrying", 0, 2, true, 2}));

TEST_F(Seeds, OnlyThePlayerGrowsASeedAndASeedGrowsOnce) {
    SeedGrow& s = seed({3, 0}, 0);
    int grown = 0;
    s.onSeedGrow.add([&] { ++grown; });
    // The rock gets a body like a moving thing, and no gravity so that it stays on the seed. The
    // seed needs no fuel either, so only the visitor not being the player keeps it from growing.
    SceneObject& rock = triggerAt("Rock", {10, 0}, 0.3f);
    rock.addComponent<Body>().setGravityScale(0);
    moveTo(rock, {3, 0});
    steps(2);
    EXPECT_EQ(grown, 0);

    s.SetTransformed();
    s.SetTransformed();  // the seed is only gone at the end of the frame
    steps(1);
    EXPECT_EQ(grown, 0) << "replacing a seed by hand fires nothing";
    EXPECT_EQ(flowers().size(), 1u);
}

TEST_F(Seeds, AFlowerThatJustBloomedUnderThePlayerWaitsUntilSomethingLeavesIt) {
    Player& p = livePlayer({0, 0});
    // Fuel to spare, so a lack of it cannot be the reason the flower stays small.
    for (int i = 0; i < 3; ++i)
        p.IncreaseDreamfuel();
    seed({3, 0}, 0);
    moveTo(p.object(), {3, 0});
    steps(2);
    ASSERT_EQ(flowers().size(), 1u);
    FlowerGrow* f = flowers()[0]->getComponent<FlowerGrow>();
    // With more scales the flower has levels to reach while the player still stands on it, so
    // level 0 below shows that it is waiting.
    f->flowerScales = {1, 1.5f, 2};
    steps(1);
    EXPECT_EQ(f->level, 0);
    EXPECT_EQ(p.Dreamfuel(), 3) << "the flower under the player did not grow";

    // Leaving clears the flag, and coming back is a new touch: level 0 becomes 1, scale 1 becomes
    // 1.5, and the fuel drops from 3 to 2.
    moveTo(p.object(), {0, 0});
    steps(2);
    EXPECT_FALSE(f->justBloomed);
    moveTo(p.object(), {3, 0});
    steps(1);
    EXPECT_EQ(f->level, 1);
    EXPECT_EQ(f->transform().localScale(), Vec3(1.5f, 1.5f, 1.5f));
    EXPECT_EQ(p.Dreamfuel(), 2);
}

TEST_F(Seeds, FlowersGrowToTheirLastScaleOnlyAndTheDefaultOneNever) {
    FlowerGrow& plain = flower({0, 0});
    FlowerGrow& tall = flower({5, 0}, {0.5f, 1, 2});
    steps(1);
    EXPECT_EQ(tall.transform().localScale(), Vec3(0.5f, 0.5f, 0.5f));
    // Nothing touches these flowers, so the flag that a leaving visitor would clear is cleared by
    // hand.
    plain.justBloomed = tall.justBloomed = false;
    EXPECT_FALSE(plain.LevelUp());
    EXPECT_TRUE(tall.LevelUp());
    EXPECT_TRUE(tall.LevelUp());
    // The level is an index into the scales: three entries end at level 2, so the third call is
    // refused and the scale stays 2.
    EXPECT_FALSE(tall.LevelUp());
    EXPECT_EQ(tall.level, 2);
    EXPECT_EQ(tall.transform().localScale(), Vec3(2, 2, 2));

    FlowerGrow& none = flower({9, 0}, {});
    steps(1);
    none.justBloomed = false;
    EXPECT_FALSE(none.LevelUp()) << "a flower without scales stays as it is";
}

TEST_F(Seeds, AFlowerIsUsedUpWhenAnEnemyLeavesIt) {
    FlowerGrow& f = flower({0, 0});
    Ref<SceneObject> flowerObject = &f.object();
    // A solid collider on a kinematic body, which moves only when the test moves it. It starts at
    // x = 6, clear of the flower.
    auto visitor = [&](const char* tag) -> SceneObject& {
        SceneObject& o = triggerAt(tag, {6, 0}, 0.3f);
        o.getComponent<Collider>()->setTrigger(false);
        o.setTag(tag);
        o.addComponent<Body>().setType(BodyType::Kinematic);
        return o;
    };
    SceneObject& friendly = visitor("Untagged");
    moveTo(friendly, {0, 0});
    steps(1);
    moveTo(friendly, {6, 0});
    steps(1);
    EXPECT_TRUE(flowerObject);
    // A visitor that is no enemy clears the flag too, so the enemy below meets a flower that is no
    // longer waiting.
    EXPECT_FALSE(f.justBloomed);

    SceneObject& enemy = visitor("Enemy");
    recorder->clearRequests();
    int before = vibrations();
    moveTo(enemy, {0, 0});
    steps(1);
    EXPECT_TRUE(flowerObject) << "entering is not enough";
    moveTo(enemy, {6, 0});
    steps(1);
    EXPECT_FALSE(flowerObject);
    EXPECT_EQ(played(), std::vector<std::string>{"catcher"});
    EXPECT_FALSE(looping("catcher"));
    EXPECT_EQ(vibrations() - before, 1);
}

class Clouds : public GameTest {
protected:
    // The bank starts at the origin and the open place is 10 above it, so y reads as ten times the
    // share of the slide done.
    OpenableCloud& cloud(float lerpTime) {
        SceneObject& o = engine->createObject("Cloud");
        auto& c = o.addComponent<OpenableCloud>();
        c.cloud = &engine->createObject("Bank", &o);
        c.cloud->transform().setPosition({0, 0, 0});
        c.openNode = &engine->createObject("OpenNode", &o);
        c.openNode->transform().setPosition({0, 10, 0});
        c.lerpTime = lerpTime;
        return c;
    }
    Vec3 at(OpenableCloud& c) const { return c.cloud->transform().position(); }
};

TEST_F(Clouds, SlideOnceFromClosedToOpen) {
    OpenableCloud& c = cloud(1.0f);
    seconds(0.5f);
    EXPECT_EQ(at(c), Vec3(0, 0, 0)) << "still until opened";
    c.Open();
    seconds(0.5f);
    EXPECT_NEAR(at(c).y, 5, 0.05f);
    // That makes 1.1 seconds since opening, past the slide time of 1, so the slide must end on the
    // node and not overshoot it.
    seconds(0.6f);
    EXPECT_EQ(at(c), Vec3(0, 10, 0)) << "exactly on the open place";
    c.openNode->transform().setPosition({0, 20, 0});
    seconds(0.5f);
    EXPECT_EQ(at(c), Vec3(0, 10, 0)) << "not moved once open";
}

TEST_F(Clouds, FollowAMovingOpenPlaceAndStayWithNoSlideTime) {
    OpenableCloud& moving = cloud(1.0f);
    OpenableCloud& instant = cloud(0);
    steps(1);
    moving.Open();
    instant.Open();
    seconds(0.5f);
    // The open place moves aside halfway. The bank's position follows from the closed place, the
    // node's present place and the timer, so x goes to about 10 * 0.5 = 5 at once instead of
    // starting again from 0.
    moving.openNode->transform().setPosition({10, 10, 0});
    steps(1);
    EXPECT_NEAR(at(moving).x, 10 * moving.lerpTimer, 0.05f);
    seconds(0.6f);
    EXPECT_EQ(at(moving), Vec3(10, 10, 0));
    // A slide time of 0 does not mean a jump to the open place: the opened cloud stays where it
    // was.
    EXPECT_EQ(at(instant), Vec3(0, 0, 0));
}

}  // namespace
}  // namespace nl::test
