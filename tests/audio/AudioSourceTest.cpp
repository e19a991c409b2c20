/*
 * Checks the layer below the sound player: the mixer's volume setting, single sources and the
 * silent backend. The source tests attach an AudioSource to a new object, drive it directly and
 * read the result from the recorder's requests or from the state of a voice. The backend test
 * needs no engine and moves the clock itself with advance.
 */
#include <cmath>
#include <cstdint>
#include <vector>

#include "audio/AudioFixture.h"
#include "platform/audio/AudioSource.h"

namespace nl::test {
namespace {

struct DecibelCase {
    float decibels;
    float gain;
};

TEST_F(AudioTest, TheMixerVolumeIsInDecibels) {
    // Gain is 10^(dB/20), so -6 gives 0.5012 and 6 gives 1.9953. At -80 that is 0.0001, which the
    // tolerance of 1e-3 accepts as 0. The last level, 40, is held to a gain of 10, which is 20 dB.
    const DecibelCase levels[] = {{0, 1.0f},   {-6, 0.5012f}, {-20, 0.1f}, {6, 1.9953f},
                                  {-80, 0.0f}, {-120, 0.0f},  {40, 10.0f}};
    AudioMixer& mixer = engine->system<AudioSystem>()->mixer();
    for (const DecibelCase& l : levels) {
        EXPECT_TRUE(mixer.setFloat("Volume", l.decibels));
        EXPECT_NEAR(recorder->masterGain(), l.gain, 1e-3) << l.decibels << " dB";
    }
    float db = 0;
    // The level last set was 40, so reading back the maximum shows that the limited value is what
    // the mixer stores.
    EXPECT_TRUE(mixer.getFloat("Volume", db));
    EXPECT_EQ(db, AudioMixer::kMaxDecibels);
    LogCapture log;
    EXPECT_FALSE(mixer.setFloat("Music", -10));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "no exposed parameter \"Music\""));
}

TEST_F(AudioTest, ASourcePlaysOnlyWhileActiveAndEnabled) {
    SceneObject& o = engine->createObject("Speaker");
    auto& source = o.addComponent<AudioSource>();
    source.setClip("loopy");
    // Looping keeps the clip from ending by itself, so silence below can come just from the
    // switches.
    source.setLoop(true);
    source.play();
    EXPECT_TRUE(source.isPlaying());
    o.setActive(false);  // an inactive object falls silent
    EXPECT_FALSE(source.isPlaying());
    LogCapture log;
    source.play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(log.contains(LogLevel::Warning, "is disabled or inactive and cannot play"));
    // Reactivating the object does not resume the sound: the list below has a single Play.
    // Disabling the source then adds the second Stop, although nothing was sounding.
    o.setActive(true);
    source.setEnabled(false);
    source.play();
    EXPECT_FALSE(source.isPlaying());
    std::vector<SilentBackend::Kind> kinds;
    for (auto& r : recorder->requests())
        kinds.push_back(r.kind);
    using K = SilentBackend::Kind;
    EXPECT_EQ(kinds, (std::vector<K>{K::Play, K::Stop, K::Stop}));  // one stop per disabling
}

// The backend a game falls back on without a sound device plays on for as long as the game runs:
// it keeps each voice's clock but no record of what was asked of it.
TEST(SilentPlayback, WithoutADeviceKeepsTheClocksButNoRecordOfTheRequests) {
    SilentBackend quiet(SilentBackend::Record::Nothing);
    // 50 samples at 100 Hz last half a second, so advancing 0.6 s must carry the voice past its
    // end.
    AudioClip clip{"tick", 100, std::vector<std::int16_t>(50), false};
    AudioBackend::Voice v = quiet.createVoice();
    for (int i = 0; i < 10000; ++i) {
        quiet.play(v, clip, VoiceSettings{});
        quiet.stop(v);
    }
    quiet.play(v, clip, VoiceSettings{});
    EXPECT_TRUE(quiet.isPlaying(v));
    quiet.advance(0.6f);
    EXPECT_FALSE(quiet.isPlaying(v)) << "half a second of clip ends after 0.6 s";
    EXPECT_TRUE(quiet.requests().empty());
}

TEST_F(AudioTest, ChangedSettingsReachAPlayingVoice) {
    SceneObject& o = engine->createObject("Speaker");
    auto& source = o.addComponent<AudioSource>();
    source.setClip("tone");
    source.play();
    source.setVolume(0.25f);
    source.setPitch(0.5f);
    source.setLoop(true);
    // No frame has run since the setters, so the changes must have reached the voice at once. The
    // pointer is used again after the clip changes, when the same voice must have stopped.
    const auto* v = recorder->voice(recorder->voices().at(0));
    EXPECT_EQ(v->settings.volume, 0.25f);
    EXPECT_EQ(v->settings.pitch, 0.5f);
    EXPECT_TRUE(v->settings.loop);
    source.setClip("beep");  // a new clip stops the old one
    EXPECT_FALSE(v->playing);
}

TEST_F(AudioTest, AMissingClipIsReportedOnceAndPlaysNothing) {
    SceneObject& o = engine->createObject("Speaker");
    auto& source = o.addComponent<AudioSource>();
    // Captures from before setClip, so the single warning is counted whether it comes from there
    // or from a play.
    LogCapture log;
    source.setClip("nothing-like-it");
    source.play();
    source.play();
    EXPECT_EQ(log.count(LogLevel::Warning), 1) << log.text();
    EXPECT_TRUE(log.contains("sounds.json: there is no sound \"nothing-like-it\""));
    EXPECT_TRUE(recorder->requests().empty());
}

}  // namespace
}  // namespace nl::test
