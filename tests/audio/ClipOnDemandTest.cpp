#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "support/EngineTest.h"

namespace nl::test {
namespace {

// The game's own sounds, played into the recorder.
class ClipOnDemand : public EngineTest {
protected:
    void SetUp() override {
        engine = std::make_unique<Engine>();
        audio = engine->system<AudioSystem>();
        audio->setSlicedSynthesis(true);  // as in a window; headless runs make clips at once
        recorder = &audio->useSilentBackend();
    }
    AudioSource& source(const std::string& clip) {
        auto& s = engine->createObject("Speaker").addComponent<AudioSource>();
        s.setClip(clip);
        return s;
    }
    std::set<std::string> played() const {
        std::set<std::string> out;
        for (const auto& r : recorder->requests())
            if (r.kind == SilentBackend::Kind::Play) out.insert(r.clip);
        return out;
    }
    std::set<std::string> made() const {
        std::set<std::string> out;
        for (const std::string& name : audio->clips().recipeNames())
            if (audio->clips().ready(name)) out.insert(name);
        return out;
    }
    AudioSystem* audio = nullptr;
    SilentBackend* recorder = nullptr;
};

TEST_F(ClipOnDemand, AShortSoundIsMadeAndPlayedAtOnce) {
    ASSERT_TRUE(audio->clips().quick("button"));
    source("button").play();
    EXPECT_EQ(played(), (std::set<std::string>{"button"}));
}

// Music takes longer than a frame to make: it is made between frames and starts when ready, with
// the looping asked for meanwhile.
TEST_F(ClipOnDemand, MusicIsMadeBetweenFramesAndStartsWhenReady) {
    ASSERT_FALSE(audio->clips().quick("vingette"));
    AudioSource& music = source("vingette");
    music.play();
    music.setLoop(true);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_TRUE(played().empty());
    for (int i = 0; i < 120 && played().empty(); ++i)
        frames(1);
    ASSERT_EQ(played(), (std::set<std::string>{"vingette"}));
    EXPECT_TRUE(recorder->requests().back().loop);
    EXPECT_TRUE(music.isPlaying());
}

// Music a scene starts as it starts is made after the scene's first picture, not before it: in
// the second frame, at once, whatever the clock, so that it begins a frame after the picture and
// from its beginning, with or without slices. An effect asked for then is not held back.
class SceneStartMusic : public ClipOnDemand, public ::testing::WithParamInterface<bool> {};

TEST_P(SceneStartMusic, BeginsAFrameAfterTheFirstPicture) {
    audio->setSlicedSynthesis(GetParam());
    ASSERT_TRUE(engine->loadSceneNow("EngineDemo"));
    AudioSource& music = source("vingette");
    music.play();
    source("button").play();
    EXPECT_EQ(played(), (std::set<std::string>{"button"})) << "an effect plays at once";
    EXPECT_TRUE(music.isPlaying());
    frames(1);
    EXPECT_EQ(audio->clips().ready("vingette"), nullptr) << "made before the first picture";
    EXPECT_EQ(played(), (std::set<std::string>{"button"}));
    frames(1);
    ASSERT_EQ(played(), (std::set<std::string>{"button", "vingette"}));
    const SilentBackend::VoiceState* voice = recorder->voice(recorder->voices().back());
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(voice->clip, "vingette");
    EXPECT_EQ(voice->position, 0.0) << "cut at its start";
}

INSTANTIATE_TEST_SUITE_P(Audio, SceneStartMusic, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "sliced" : "at_once"; });

// Later in a scene, music waits for its slices in a window.
TEST_F(ClipOnDemand, MusicAskedForLaterInASceneWaitsForItsSlices) {
    ASSERT_TRUE(engine->loadSceneNow("EngineDemo"));
    frames(2);
    source("title").play();
    EXPECT_TRUE(played().empty());
}

// A level started as `--scene` starts it: its first frame makes none of the music it starts.
TEST_F(ClipOnDemand, ALevelsFirstFrameMakesNoMusic) {
    audio->setSlicedSynthesis(false);  // as the headless run that draws its first picture
    ASSERT_TRUE(engine->loadSceneNow("P2_Underwater"));
    frames(1);
    ClipLibrary unmade;  // says how long each clip takes to make
    for (const std::string& name : made())
        EXPECT_TRUE(unmade.quick(name)) << name << " was made before the first picture";
    std::set<std::string> before = played();
    frames(1);
    EXPECT_GT(played().size(), before.size()) << "its music starts in the second frame";
}

// Headless runs repeat exactly: music starts in the frame it is asked for, whatever the clock.
TEST_F(ClipOnDemand, WithoutSlicesMusicStartsAtOnce) {
    audio->setSlicedSynthesis(false);
    frames(2);
    source("title").play();
    EXPECT_EQ(played(), (std::set<std::string>{"title"}));
}

TEST_F(ClipOnDemand, MusicStoppedBeforeItIsReadyNeverStarts) {
    AudioSource& music = source("title");
    music.play();
    music.stop();
    EXPECT_FALSE(music.isPlaying());
    frames(120);
    EXPECT_NE(audio->clips().ready("title"), nullptr);  // made all the same, for the next play
    EXPECT_TRUE(played().empty());
}

TEST_F(ClipOnDemand, AMissingSoundIsReportedOnceWhenFirstPlayed) {
    LogCapture log;
    AudioSource& s = source("no-such-tune");
    s.play();
    s.play();
    frames(2);
    EXPECT_EQ(log.count(LogLevel::Warning), 1) << log.text();
    EXPECT_FALSE(s.isPlaying());
}

// The start menu makes only the sounds it plays, not the whole table.
TEST_F(ClipOnDemand, TheStartMenuMakesOnlyItsOwnSounds) {
    ASSERT_TRUE(engine->loadSceneNow("MainMenu"));
    frames(240);
    std::set<std::string> clips = made();
    for (const std::string& name : clips)
        EXPECT_TRUE(played().count(name)) << name << " was made but never played";
    EXPECT_LT(clips.size(), audio->clips().recipeNames().size() / 4);
}

}  // namespace
}  // namespace nl::test
