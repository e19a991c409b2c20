/*
 * Checks the sound player by name: set-up of its sources, replay, stopping, unknown names and its
 * survival across scenes. Most tests clone the player's template into the engine, call it, let
 * frames pass, then compare the recorder's requests and voices with what the sound table should
 * give. The scene test instead lets the loaded scenes bring their own player. Results are read
 * through the static instance or the cloned component, and a LogCapture catches the warnings.
 */
#include <functional>
#include <vector>

#include "audio/AudioFixture.h"
#include "support/CaseName.h"

namespace nl::test {
namespace {

using Lines = std::vector<std::string>;

class SoundTable : public AudioTest {
protected:
    AudioManager& manager() {
        SceneObject* o = engine->cloneTemplate("AudioManager");
        return *o->getComponent<AudioManager>();
    }
    // Matches a playing voice by clip, not by source, so two entries that share a clip cannot be
    // told apart while both sound. Gives null when no such voice is playing.
    const SilentBackend::VoiceState* voiceOf(AudioManager& m, const std::string& name) {
        for (auto& s : m.sounds)
            if (s.name == name)
                for (AudioBackend::Voice v : recorder->voices())
                    if (auto* st = recorder->voice(v); st->clip == s.clip && st->playing) return st;
        return nullptr;
    }
};

TEST_F(SoundTable, SetsUpOneSourcePerEntryAndKeepsItself) {
    AudioManager& m = manager();
    EXPECT_EQ(AudioManager::instance.get(), &m);
    EXPECT_TRUE(m.object().isPersistent());
    // Sources are expected in table order, so entry i pairs with component i. The sizes must agree
    // first, or the indexing below could run past the end.
    ASSERT_EQ(m.object().getComponents<AudioSource>().size(), m.sounds.size());
    for (std::size_t i = 0; i < m.sounds.size(); ++i) {
        const Sound& s = m.sounds[i];
        ASSERT_TRUE(s.source) << s.name;
        EXPECT_EQ(s.source.get(), m.object().getComponents<AudioSource>()[i]);
        EXPECT_EQ(s.source->clip(), s.clip);
        EXPECT_EQ(s.source->volume(), s.volume);
        EXPECT_EQ(s.source->pitch(), s.pitch);
    }
}

TEST_F(SoundTable, PlayingALoopAgainRestartsItOnce) {
    AudioManager& m = manager();
    m.PlayNamed("x", true);
    // Six frames of 1/60 s are 0.1 s: past the 0.05 checked below, yet short of the clip's 0.2 s,
    // so the loop has not wrapped round.
    frames(6);
    const SilentBackend::VoiceState* v = voiceOf(m, "x");
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->settings.loop);
    EXPECT_GT(v->position, 0.05);
    // The replay must reuse the same voice, since v is read again afterwards. Each request records
    // the looping the source had before the call: "once" for the first, and "loop", left over from
    // the first, for the second.
    m.PlayNamed("x");
    EXPECT_TRUE(v->playing);
    EXPECT_FALSE(v->settings.loop);
    EXPECT_EQ(v->position, 0.0);
    // The source starts, then takes the looping of the request.
    EXPECT_EQ(requests(), (Lines{"play tone 0.9 1 once", "play tone 0.9 1 loop"}));
    frames(15);  // a quarter of a second: the 0.2 s clip has ended
    EXPECT_FALSE(v->playing);
}

// One call on a fresh player, and the complete text of the warning it must log.
struct Missing {
    const char* name;
    std::function<void(AudioManager&)> call;
    const char* warning;
};
NL_CASE_PRINTS_ITS_NAME(Missing)

class MissingSounds : public SoundTable, public ::testing::WithParamInterface<Missing> {};

TEST_P(MissingSounds, WarnWithTheNameAndDoNothing) {
    AudioManager& m = manager();
    // Capturing starts after the player is set up, so that just the call's own messages are
    // counted.
    LogCapture log;
    GetParam().call(m);
    // Stops the test here on a wrong count, because entry 0 is read next.
    ASSERT_EQ(log.entries().size(), 1u) << log.text();
    EXPECT_EQ(log.entries()[0].level, LogLevel::Warning);
    EXPECT_EQ(log.entries()[0].message, GetParam().warning);
    EXPECT_TRUE(recorder->requests().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Audio, MissingSounds,
    ::testing::Values(
        Missing{"play", [](AudioManager& m) { m.PlayNamed("nope"); }, "Sound: nope not found!"},
        Missing{"play_looping", [](AudioManager& m) { m.PlayNamed("nope", true); },
                "Sound: nope not found!"},
        Missing{"stop", [](AudioManager& m) { m.StopNamed("nope"); }, "Sound: nope not found!"},
        Missing{"names_are_case_sensitive", [](AudioManager& m) { m.PlayNamed("X"); },
                "Sound: X not found!"},
        Missing{"empty_name", [](AudioManager& m) { m.Play(""); }, "Sound:  not found!"},
        Missing{"stop_empty_name", [](AudioManager& m) { m.StopPlaying(""); },
                "Sound:  not found!"}));

// The volume of 0.4 in both lines shows that play and stop picked the same entry.
TEST_F(SoundTable, TheFirstOfTwoEntriesNamedAlikeWins) {
    AudioManager& m = manager();
    m.PlayNamed("dup");
    frames(1);
    m.StopNamed("dup");
    EXPECT_EQ(requests(), (Lines{"play tone 0.4 1 once", "stop tone 0.4 1 once"}));
}

// Covers a stop before the first play and another after the clip has run out; neither may warn,
// since the name is known.
TEST_F(SoundTable, StoppingASoundThatIsNotPlayingIsHarmless) {
    AudioManager& m = manager();
    LogCapture log;
    m.StopNamed("short");
    m.PlayNamed("short");
    frames(12);  // 0.2 s: the 0.1 s clip has ended
    m.StopNamed("short");
    EXPECT_EQ(log.count(LogLevel::Warning), 0) << log.text();
    EXPECT_TRUE(recorder->playingClips().empty());
}

TEST_F(SoundTable, SoundsRunOnRealTimeWhileTheGameIsFrozen) {
    AudioManager& m = manager();
    engine->time().setTimeScale(0);
    m.PlayNamed("short");
    m.Play("handsbg", true);
    // Three frames of 0.05 s make 0.15 s of real time. The 0.1 s clip must have ended although
    // game time stands still, which leaves just the loop.
    frames(3, 0.05f);
    EXPECT_EQ(recorder->playingClips(), (Lines{"loopy"}));
}

TEST_F(SoundTable, ButtonPressGoesThroughTheInstance) {
    // Called for its effect: the clone becomes the static instance that the button press below
    // must reach.
    manager();
    // A sound player that never came into the world: the call still reaches the instance.
    auto* other = engine->templateObject("SecondAudioManager")->getComponent<AudioManager>();
    other->PlayButtonPressSound();
    EXPECT_EQ(requests(), (Lines{"play beep 0.5 1.25 once"}));
}

TEST_F(SoundTable, TheFirstPlayerOutlivesLaterOnesAndTheirScenes) {
    ASSERT_TRUE(engine->loadSceneNow("Hands"));
    frames(2);
    AudioManager* first = AudioManager::instance.get();
    ASSERT_TRUE(first);
    EXPECT_EQ(recorder->playingClips(), (Lines{"loopy"}));
    // The change of scene is carried out during the frames that follow. The pointer taken before
    // it is compared afterwards, to show that the same player survived and that no second one
    // stayed in the world.
    engine->loadScene("Next");
    frames(2);
    EXPECT_EQ(AudioManager::instance.get(), first);
    EXPECT_EQ(engine->findComponents<AudioManager>().size(), 1u);
    // Leaving the level stopped its music before the next scene started its own.
    EXPECT_EQ(requests(),
              (Lines{"play loopy 0.5 1 once", "stop loopy 0.5 1 loop", "play loopy2 0.6 1 once"}));
    EXPECT_EQ(recorder->playingClips(), (Lines{"loopy2"}));
    LogCapture log;
    // The surviving player keeps its own table, so this name is still unknown to it after the
    // change of scene.
    first->PlayNamed("onlyInTheSecond");
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Sound: onlyInTheSecond not found!"));
}

}  // namespace
}  // namespace nl::test
