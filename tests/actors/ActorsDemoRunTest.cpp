/*
 * Runs the actors' real content through the engine. The template tests load each actor by name and
 * check its animations, its animator parameters and the references between templates. The demo
 * test plays a scene at a fixed frame step from spawn through death to the reloaded level,
 * watching the player, the game manager and the scene loads together. A LogCapture opened at the
 * start of each test makes logged errors fail it too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "actors/DreamFuel.h"
#include "actors/Dreamer.h"
#include "actors/Nightmare.h"
#include "actors/Player.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "platform/anim/AnimationContentCheck.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Paths.h"
#include "platform/physics/Body.h"
#include "support/CaseName.h"
#include "support/EngineTest.h"
#include "support/FreshGameStatics.h"
#include "support/TempDataFolder.h"

namespace nl::test {
namespace {

// The game's own content: the actors' demo scene and templates.
class ActorsContent : public EngineTest {
protected:
    // The content folder is set before the Engine is built, so that the engine starts out on the
    // game's own files.
    void SetUp() override {
        Paths::setContentFolder(NL_CONTENT_DIR);
        engine = std::make_unique<Engine>();
        engine->system<AudioSystem>()->useSilentBackend();
    }

private:
    // As members, both are in place before SetUp builds the Engine.
    FreshGameStatics statics_;
    TempDataFolder data_{"nl-actors-demo"};
};

struct TemplateCase {
    const char* name;
    std::vector<const char*> parameters;  // what the rest of the game sets on its animator
};
NL_CASE_PRINTS_ITS_NAME(TemplateCase)

class ActorTemplates : public ActorsContent, public ::testing::WithParamInterface<TemplateCase> {};

TEST_P(ActorTemplates, LoadCleanlyWithTheirAnimatorParameters) {
    LogCapture log;
    SceneObject* t = engine->templateObject(GetParam().name);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(AnimationContentCheck::check(GetParam().name, *t), 0) << log.text();
    Animator* animator = t->getComponent<Animator>();
    for (const char* p : GetParam().parameters) {
        // Asserted inside the loop, so a template with an empty parameter list may have no
        // Animator at all.
        ASSERT_NE(animator, nullptr);
        EXPECT_TRUE(animator->hasParameter(p)) << p;
    }
    EXPECT_EQ(log.count(LogLevel::Error), 0) << log.text();
    EXPECT_EQ(log.count(LogLevel::Warning), 0) << log.text();
}

INSTANTIATE_TEST_SUITE_P(
    Actors, ActorTemplates,
    ::testing::Values(TemplateCase{"Player",
                                   {"Die", "Boost", "IntoDream", "enableSpawnFX", "Landing",
                                    "DreamerDie", "Shocked", "BackToIdle", "BecomeStar",
                                    "StartPushing", "EndPushing", "Lifting", "TransToLift",
                                    "BalloonBlasted", "BubbleForce"}},
                      TemplateCase{"Dreamer", {"Win", "Lose", "WaveClear", "Missed", "Lifting"}},
                      TemplateCase{"Nightmare", {}}, TemplateCase{"DreamFuel", {}},
                      TemplateCase{"PurifyTrap", {}}, TemplateCase{"NightmareBurstFX", {}},
                      TemplateCase{"PurifySparkleFX", {}}, TemplateCase{"DreamerDeathFX", {}}));

// A nightmare leaves a drop that can turn back into a nightmare: the two templates refer to each
// other.
TEST_F(ActorsContent, NightmareAndDropTemplatesReferToEachOther) {
    LogCapture log;
    SceneObject* nightmare = engine->templateObject("Nightmare");
    ASSERT_NE(nightmare, nullptr);
    SceneObject* drop = nightmare->getComponent<Nightmare>()->dreamfuelTemplate.get();
    ASSERT_NE(drop, nullptr);
    // Compares addresses: the drop must be the very template the engine hands out by name, not a
    // second copy of it.
    EXPECT_EQ(drop, engine->templateObject("DreamFuel"));
    EXPECT_EQ(drop->getComponent<DreamFuel>()->Nightmare.get(), nightmare);
    SceneObject* clone = engine->cloneTemplate("DreamFuel");
    ASSERT_NE(clone, nullptr);
    // The clone still points at the nightmare template itself, so a cloned drop can find what it
    // turns back into.
    EXPECT_EQ(clone->getComponent<DreamFuel>()->Nightmare.get(), nightmare);
    EXPECT_EQ(log.count(LogLevel::Error), 0) << log.text();
}

// The demo's player falls onto a nightmare: it dies, its death animation reloads the level
// through the game manager, and the reloaded level has a fresh player.
TEST_F(ActorsContent, DemoPlayerDiesAndTheLevelReloads) {
    LogCapture log;
    ASSERT_TRUE(engine->loadSceneNow("ActorsDemo"));
    // The -1 stands for no load seen yet, or a load with no game manager, so neither can pass for
    // a real death count.
    int loadsSeen = 0, dieTimesAtLoad = -1;
    // Added after the opening load, so the counter holds only reloads.
    engine->sceneLoaded.add([&](const std::string&, int) {
        ++loadsSeen;
        dieTimesAtLoad = GameManager::ins ? GameManager::ins->DieTimes : -1;
    });
    const float dt = 1.0f / 60;
    engine->runFrame(dt);
    // These references go empty when their object is destroyed. The loop below relies on that to
    // notice that the old player went with its level.
    Ref<Player> first = Player::ins;
    Ref<GameManager> gm = GameManager::ins;
    ASSERT_TRUE(first && gm);
    EXPECT_EQ(gm->player.get(), first.get());
    ASSERT_TRUE(gm->dreamer);
    EXPECT_FALSE(first->playerRb->simulated()) << "the world waits for the spawn animation";

    int frame = 1, deathFrame = -1;
    // At 60 frames a second the limit is ten seconds of play, so a player that never dies fails
    // the test instead of hanging it.
    while (first && frame < 600) {
        engine->runFrame(dt);
        ++frame;
        // The reload can destroy the player inside runFrame, so the reference is tested again
        // before it is used.
        if (!first) break;
        // Only the first frame in the Death state is recorded. DieTimes is still 0 here and must
        // be 1 when the reload is announced, so the death is counted between the two.
        if (deathFrame < 0 && first->PlayerAnimator->currentState() == "Death") {
            deathFrame = frame;
            EXPECT_EQ(first->Health(), 0);
            EXPECT_FALSE(first->playerRb->simulated()) << "the death plays on a stopped world";
            EXPECT_EQ(gm->DieTimes, 0);
        }
        if (deathFrame < 0) {
            EXPECT_EQ(loadsSeen, 0) << "no reload before the death, frame " << frame;
        }
    }
    // Also fails if no death was seen, since deathFrame is then still -1.
    ASSERT_GT(deathFrame, 60) << "the player dies after its spawn animation has let it go";
    ASSERT_FALSE(first) << "the level was reloaded";
    EXPECT_EQ(loadsSeen, 1);
    EXPECT_EQ(dieTimesAtLoad, 1);
    // The loop ends on the frame of the reload: a death seen on frame 100 needs a reload on frame
    // 161 or later, more than a second on.
    EXPECT_GT(frame - deathFrame, 60) << "the death animation plays out first";
    EXPECT_EQ(GameManager::ins.get(), gm.get()) << "the first game manager carries on";
    EXPECT_FALSE(gm->playTransition);

    // The reloaded level gets a frame to start up, as the first one did, before its player is
    // looked at.
    engine->runFrame(dt);
    Player* fresh = Player::ins.get();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Health(), 1);
    EXPECT_EQ(fresh->Dreamfuel(), 0);
    // The surviving manager must have let go of the destroyed player and taken up the new one.
    EXPECT_EQ(gm->player.get(), fresh);
    EXPECT_EQ(gm->DieTimes, 1);
    EXPECT_EQ(engine->findComponents<GameManager>().size(), 1u);
    EXPECT_EQ(log.count(LogLevel::Error), 0) << log.text();
    EXPECT_EQ(log.count(LogLevel::Warning), 0) << log.text();
}

}  // namespace
}  // namespace nl::test
