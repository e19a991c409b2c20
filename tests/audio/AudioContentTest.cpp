/*
 * Runs the content checks on sound tables: first on a folder with known faults, whose warnings are
 * compared with a list, then on the game's own sound player and demo scene, which must give none.
 * Both tests are without a fixture and choose the content folder themselves.
 */
#include "audio/AudioFixture.h"
#include "platform/anim/AnimationContentCheck.h"
#include "platform/core/ContentCheck.h"

namespace nl::test {
namespace {

TEST(SoundContentCheck, ReportsSoundsTheTableLacks) {
    Paths::setContentFolder(std::string(NL_TEST_DATA) + "/audio/check");
    LogCapture log;
    {
        Engine engine;
        ContentCheck::run(engine);
    }
    Paths::setContentFolder(NL_CONTENT_DIR);
    const char* expected[] = {
        "scenes/Checked.json: Player: AudioManager: sounds[1] (\"silent\") has no clip",
        "scenes/Checked.json: Player: AudioManager: sounds[2] (\"unmade\"): sounds.json has no "
        "sound \"noRecipe\"",
        "scenes/Checked.json: Player: animations/SoundEvents.json, clip \"only\": an event names "
        "the sound \"nosuch\", which is not in the table",
        "the sound \"gone\", which is not in the table",
        "scenes/Checked.json: Player: AudioManager: the table has no sound \"title\", which the "
        "game plays"};
    for (const char* e : expected)
        EXPECT_TRUE(log.contains(LogLevel::Warning, e)) << e << "\n" << log.text();
    // The sound "x" must stay unreported among the faulty ones.
    EXPECT_FALSE(log.contains("the sound \"x\""));
}

TEST(GameSoundContent, TheSoundPlayerAndItsDemoPassTheCheck) {
    Paths::setContentFolder(NL_CONTENT_DIR);
    {
        Engine engine;
        // Chosen before the scene loads, so the test needs no audio device.
        engine.system<AudioSystem>()->useSilentBackend();
        LogCapture log;
        SceneObject* table = engine.templateObject("AudioManager");
        ASSERT_TRUE(table);
        EXPECT_EQ(AudioManager::checkContent("templates/AudioManager.json", *table), 0);
        ASSERT_TRUE(engine.loadSceneNow("AudioDemo"));
        for (SceneObject* root : engine.roots()) {
            EXPECT_EQ(AudioManager::checkContent("scenes/AudioDemo.json", *root), 0);
            EXPECT_EQ(AnimationContentCheck::check("scenes/AudioDemo.json", *root), 0);
        }
        // The log also covers loading, so a warning outside the two checks fails too.
        EXPECT_EQ(log.count(LogLevel::Warning) + log.count(LogLevel::Error), 0) << log.text();
    }
}

}  // namespace
}  // namespace nl::test
