/*
 * Follows the cycle between nightmares and the drops they leave: a purified nightmare bursts into
 * effects and perhaps a drop, an enemy turns a drop back into a nightmare, and the player takes a
 * drop as fuel. SetUp makes the templates, and the behaviours clone them during a step. Where a
 * game manager is present, the tests run a first step and call UnPause before anything may touch,
 * since that first frame holds the world. Results are then found by name among the live objects.
 */
#include <string>
#include <vector>

#include "actors/ActorsFixture.h"
#include "actors/DreamFuel.h"
#include "actors/Nightmare.h"
#include "platform/core/TemplateStore.h"
#include "support/CaseName.h"

namespace nl::test {
namespace {

class NightmareTest : public ActorsTest {
protected:
    void SetUp() override {
        ActorsTest::SetUp();
        burstTemplate = &engine->templates().create("Burst");
        sparkleTemplate = &engine->templates().create("Sparkle");
        SceneObject& drop = engine->templates().create("Drop");
        drop.setTag("DreamFuel");
        drop.addComponent<DreamFuel>();
        dropTemplate = &drop;
        SceneObject& nightmare = engine->templates().create("Nightmare");
        nightmare.setTag("Enemy");
        nightmareTemplate = &nightmare;
        // The link is set once both templates exist. This nightmare template has only a name and a
        // tag, which is enough to count and place the clones made from it.
        drop.getComponent<DreamFuel>()->Nightmare = &nightmare;
    }
    Nightmare& nightmare(Vec2 at, bool leavesDrop = true) {
        SceneObject& o = actor("Nightmare", "Enemy", at);
        // The angle of 40 degrees lets a test see that the drop takes over the nightmare's
        // rotation and not just its place.
        o.transform().setLocalAngle(40);
        Nightmare& n = o.addComponent<Nightmare>();
        n.deathFX = burstTemplate;
        n.playerFX = sparkleTemplate;
        // When this is left unset the nightmare has no drop to leave, and dying must still work.
        if (leavesDrop) n.dreamfuelTemplate = dropTemplate;
        return n;
    }
    std::vector<SceneObject*> named(const std::string& name) const {
        std::vector<SceneObject*> out;
        // An object marked as destroyed can still be in the list, so it is skipped; otherwise
        // something already on its way out would be counted.
        for (SceneObject* o : engine->liveObjects())
            if (o->name() == name && !o->isDestroyed()) out.push_back(o);
        return out;
    }

    SceneObject* burstTemplate = nullptr;
    SceneObject* sparkleTemplate = nullptr;
    SceneObject* dropTemplate = nullptr;
    SceneObject* nightmareTemplate = nullptr;
};

struct PurifyCase {
    const char* name;
    std::vector<std::string> touching;  // tags of the triggers it drifts into, in one step
    bool leavesDrop;
    bool dies;
};
NL_CASE_PRINTS_ITS_NAME(PurifyCase)

class NightmarePurified : public NightmareTest, public ::testing::WithParamInterface<PurifyCase> {};

TEST_P(NightmarePurified, BurstsIntoEffectsAndADrop) {
    const PurifyCase& c = GetParam();
    GameManager& gm = gameManager();
    // The player stands far from the nightmare so that nothing touches it, and so that the sparkle
    // at the player and the burst at the nightmare have clearly different places.
    Player& p = player({-6, 2});
    steps(1);
    gm.UnPause();
    Ref<SceneObject> n = &nightmare({3, 1}, c.leavesDrop).object();
    // The traps have no body and overlap the nightmare from the start: the first is 0.2 away and
    // the radii 0.3 and 0.5 reach 0.8. With two of them, both overlaps fall in the same step, yet
    // one death's worth of effects, drop and vibration is expected.
    for (std::size_t i = 0; i < c.touching.size(); ++i)
        actor("Trap" + std::to_string(i), c.touching[i],
              {3.2f, 1.0f + 0.1f * static_cast<float>(i)}, std::nullopt, true, 0.5f);
    steps(1);

    EXPECT_EQ(!n, c.dies);
    EXPECT_EQ(vibrations(), c.dies ? 1 : 0);
    auto drops = named("Drop");
    ASSERT_EQ(drops.size(), c.dies && c.leavesDrop ? 1u : 0u);
    if (!drops.empty()) {
        EXPECT_EQ(drops[0]->transform().position(), (Vec3{3, 1, 0}));
        EXPECT_NEAR(drops[0]->transform().angle(), 40.0f, 1e-3f);
    }
    auto bursts = named("Burst");
    auto sparkles = named("Sparkle");
    ASSERT_EQ(bursts.size(), c.dies ? 1u : 0u);
    ASSERT_EQ(sparkles.size(), c.dies ? 1u : 0u);
    if (c.dies) {
        EXPECT_EQ(bursts[0]->transform().position(), (Vec3{3, 1, 0}));
        // The two effects differ in size as well as place: the burst is cloned at half scale, the
        // sparkle at full scale.
        EXPECT_EQ(bursts[0]->transform().localScale(), (Vec3{0.5f, 0.5f, 0.5f}));
        EXPECT_EQ(sparkles[0]->transform().position(), p.transform().position());
        EXPECT_EQ(sparkles[0]->transform().localScale(), (Vec3{1, 1, 1}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Actors, NightmarePurified,
    ::testing::Values(PurifyCase{"purify_trap", {"PurifyTrap"}, true, true},
                      PurifyCase{"without_a_drop", {"PurifyTrap"}, false, true},
                      PurifyCase{"two_traps_in_one_step", {"PurifyTrap", "PurifyTrap"}, true, true},
                      PurifyCase{"player_is_no_trap", {"Player"}, true, false},
                      PurifyCase{"other_enemy", {"Enemy"}, true, false}));

TEST_F(NightmareTest, PlayerTouchingItDiesAndTheNightmareStays) {
    GameManager& gm = gameManager();
    Player& p = player({0, 0});
    steps(1);
    gm.UnPause();
    Ref<SceneObject> n = &nightmare({0.3f, 0}).object();
    steps(1);
    EXPECT_TRUE(n);
    // The first frame gave the player one point of health, and this single contact takes it. The
    // nightmare is no victim of the meeting, so it leaves no drop.
    EXPECT_EQ(p.Health(), 0);
    EXPECT_TRUE(named("Drop").empty());
}

TEST_F(NightmareTest, WithoutAPlayerTheBurstStillHappens) {
    Ref<SceneObject> n = &nightmare({0, 0}).object();
    steps(1);
    // The death is asked for directly, so no trap is needed. With no player there is no place for
    // a sparkle, but the burst and the drop must not depend on it.
    n->getComponent<Nightmare>()->KillThisNightmare();
    steps(1);
    EXPECT_FALSE(n);
    EXPECT_EQ(named("Burst").size(), 1u);
    EXPECT_TRUE(named("Sparkle").empty());
    EXPECT_EQ(named("Drop").size(), 1u);
}

struct DropCase {
    const char* name;
    std::string toucher;
    bool turnsBack;
    int fuel;
};
NL_CASE_PRINTS_ITS_NAME(DropCase)

class DropTouched : public NightmareTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropTouched, AnEnemyTurnsItBackThePlayerTakesIt) {
    const DropCase& c = GetParam();
    GameManager& gm = gameManager();
    Player& p = player({-6, 0});
    steps(1);
    gm.UnPause();
    // The drop holds still (the toucher is the one pushed), so that the nightmare's place can be
    // checked exactly.
    SceneObject& drop = engine->clone(*dropTemplate, Vec3{2, 1, 0}, Quat::fromZ(25));
    drop.addComponent<Body>().setType(BodyType::Kinematic);
    // The template brings no collider, so the clone needs one here before it can be touched. Its
    // 0.25 and the toucher's 0.3 reach 0.55, more than the 0.3 between them.
    drop.addComponent<CircleCollider>().setRadius(0.25f);
    Ref<SceneObject> dropRef = &drop;
    // The player already exists and is moved onto the drop; the other touchers are created in
    // place.
    if (c.toucher == "Player")
        p.transform().setPosition({2.3f, 1, 0});
    else
        actor("Toucher", c.toucher, {2.3f, 1}, BodyType::Dynamic);
    steps(1);

    auto nightmares = named("Nightmare");
    // A drop is gone either because it was turned back or because it was taken as fuel. With an
    // unrelated tag neither happens and it must remain.
    EXPECT_EQ(!dropRef, c.turnsBack || c.fuel > 0);
    ASSERT_EQ(nightmares.size(), c.turnsBack ? 1u : 0u);
    if (c.turnsBack) {
        EXPECT_EQ(nightmares[0]->transform().position(), (Vec3{2, 1, 0}));
        EXPECT_NEAR(nightmares[0]->transform().angle(), 25.0f, 1e-3f);
    }
    EXPECT_EQ(p.Dreamfuel(), c.fuel);
}

INSTANTIATE_TEST_SUITE_P(Actors, DropTouched,
                         ::testing::Values(DropCase{"enemy", "Enemy", true, 0},
                                           DropCase{"player", "Player", false, 1},
                                           DropCase{"other", "PurifyTrap", false, 0}));

}  // namespace
}  // namespace nl::test
