/*
 * Drives a dreamer through the engine's own frames and physics to check its start, its hiding and
 * its death. A test builds it with dreamer() and runs one step, in which it picks up its animator
 * and arm and enters itself in the game manager if there is one. Only then does it meet other
 * objects or have its methods called. The outcome is read from the dreamer, the game manager, the
 * vibration count and the effect clones among the live objects.
 */
#include <string>
#include <vector>

#include "actors/ActorsFixture.h"
#include "actors/Dreamer.h"
#include "platform/core/TemplateStore.h"
#include "support/CaseName.h"

namespace nl::test {
namespace {

class DreamerTest : public ActorsTest {
protected:
    // A dreamer on a free body (so that it meets kinematic enemies either way), its arm as its
    // first child, and an effect template.
    Dreamer& dreamer(std::vector<std::string> tags, bool trigger) {
        SceneObject& fx = engine->templates().create("DeathFX");
        SceneObject& o = actor("Dreamer", "Dreamer", {0, 0}, BodyType::Dynamic, trigger, 0.5f);
        // The tilt gives the effect's rotation check its meaning: an effect that copied the
        // dreamer's 30 degrees would not be at identity.
        o.transform().setAngle(30);
        engine->createObject("Arm", &o);
        Dreamer& d = o.addComponent<Dreamer>();
        d.collisionTags = std::move(tags);
        d.deathFX = &fx;
        d.deathFXsize = 2.5f;
        return d;
    }
    // The template bears the same name but is not a live object, so a dreamer that survives gives
    // an empty list.
    std::vector<SceneObject*> effects() const {
        std::vector<SceneObject*> out;
        for (SceneObject* o : engine->liveObjects())
            if (o->name() == "DeathFX") out.push_back(o);
        return out;
    }
};

struct DeathCase {
    const char* name;
    std::vector<std::string> collisionTags;
    bool dreamerIsTrigger;
    std::vector<std::string> touching;  // tags of the objects touching it in one step
    bool dies;
};
NL_CASE_PRINTS_ITS_NAME(DeathCase)

class DreamerDeaths : public DreamerTest, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(DreamerDeaths, DieOnceByTheirTags) {
    const DeathCase& c = GetParam();
    GameManager& gm = gameManager();
    Dreamer& d = dreamer(c.collisionTags, c.dreamerIsTrigger);
    steps(1);
    // The touchers arrive after the dreamer's first frame and overlap it at once: they sit 0.2 and
    // 0.4 away, and the radii 0.5 and 0.3 reach 0.8.
    for (std::size_t i = 0; i < c.touching.size(); ++i)
        actor("Toucher" + std::to_string(i), c.touching[i], {0.2f * static_cast<float>(i + 1), 0});
    steps(2);

    EXPECT_EQ(d.isAlive, !c.dies);
    EXPECT_EQ(vibrations(), c.dies ? 1 : 0);
    auto fx = effects();
    // Two deadly contacts in one step, or a tag listed twice, must still leave exactly one effect
    // and one vibration.
    ASSERT_EQ(fx.size(), c.dies ? 1u : 0u);
    EXPECT_EQ(!d.getComponent<Body>()->simulated(), c.dies) << "the death stops the world";
    if (c.dies) {
        EXPECT_EQ(fx[0]->transform().position(), d.transform().position());
        EXPECT_EQ(fx[0]->transform().rotation(), Quat::identity());
        EXPECT_EQ(fx[0]->transform().localScale(), (Vec3{2.5f, 2.5f, 2.5f}));
    }
    EXPECT_EQ(gm.dreamer.get(), &d);
}

INSTANTIATE_TEST_SUITE_P(
    Actors, DreamerDeaths,
    ::testing::Values(
        DeathCase{"collision", {"Enemy"}, false, {"Enemy"}, true},
        DeathCase{"trigger", {"Enemy"}, true, {"Enemy"}, true},
        DeathCase{"two_deadly_contacts_in_one_step", {"Enemy"}, false, {"Enemy", "Enemy"}, true},
        DeathCase{"two_deadly_triggers_in_one_step", {"Enemy"}, true, {"Enemy", "Enemy"}, true},
        DeathCase{"tag_listed_twice", {"Enemy", "Enemy"}, false, {"Enemy"}, true},
        DeathCase{"second_tag_listed", {"Spikes", "Enemy"}, true, {"Enemy"}, true},
        DeathCase{"harmless_tag", {"Enemy"}, false, {"Player", "enemy"}, false},
        DeathCase{"no_deadly_tags", {}, true, {"Enemy"}, false}));

TEST_F(DreamerTest, FirstFrameTakesItsAnimatorAndArm) {
    gameManager();
    Dreamer& d = dreamer({"Enemy"}, true);
    auto& animator = d.object().addComponent<Animator>();
    // With no child there is no arm to take, and the reference stays empty. Being created after
    // the other dreamer, this one also starts later and replaces it in the game manager.
    SceneObject& bare = engine->createObject("Bare");
    Dreamer& armless = bare.addComponent<Dreamer>();
    steps(1);
    EXPECT_EQ(d.DreamerAnimator.get(), &animator);
    ASSERT_TRUE(d.DreamerArm);
    EXPECT_EQ(d.DreamerArm->name(), "Arm");
    EXPECT_FALSE(armless.DreamerArm);
    EXPECT_EQ(GameManager::ins->dreamer.get(), &armless) << "the last dreamer to start";
}

TEST_F(DreamerTest, DisappearHidesTheDreamerAndItsArm) {
    Dreamer& d = dreamer({"Enemy"}, true);
    steps(1);
    d.Disappear();
    EXPECT_FALSE(d.object().activeFlag());
    EXPECT_FALSE(d.DreamerArm->activeFlag());
}

TEST_F(DreamerTest, DeathAnimationEndRestartsTheLevel) {
    GameManager& gm = gameManager();
    Dreamer& d = dreamer({"Enemy"}, true);
    steps(1);
    d.KillDreamer();
    // The second call finds the dreamer already dead and must add no vibration.
    d.KillDreamer();
    EXPECT_EQ(vibrations(), 1);
    EXPECT_TRUE(d.callOperation("ResetLevelAfterDeathAnim"));
    EXPECT_EQ(gm.DieTimes, 1);
    EXPECT_FALSE(gm.playTransition);
}

}  // namespace
}  // namespace nl::test
