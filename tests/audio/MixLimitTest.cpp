#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/ClipLibrary.h"
#include "platform/audio/Limiter.h"
#include "platform/audio/MixRecorder.h"
#include "platform/core/ContentFiles.h"
#include "platform/core/Paths.h"
#include "support/CaseName.h"

namespace nl::test {
namespace {

constexpr int kRate = 22050;

// A clip of a sine at the given share of full scale.
AudioClip tone(const std::string& name, float freq, float level, float seconds = 0.5f) {
    AudioClip clip;
    clip.name = name;
    clip.sampleRate = kRate;
    auto n = static_cast<std::size_t>(seconds * kRate);
    for (std::size_t i = 0; i < n; ++i)
        clip.samples.push_back(static_cast<std::int16_t>(
            std::lround(32767.0f * level * std::sin(6.2831853f * freq * float(i) / kRate))));
    return clip;
}

float peakOf(const std::vector<float>& mix) {
    float peak = 0;
    for (float s : mix)
        peak = std::max(peak, std::fabs(s));
    return peak;
}

void startAll(MixRecorder& mix, const std::vector<const AudioClip*>& clips, float volume) {
    for (const AudioClip* clip : clips)
        mix.play(mix.createVoice(), *clip, {volume, 1, false});
}

struct Crowd {
    const char* name;
    int clips;
    float volume;      // each voice's
    float masterGain;  // the volume setting, linear
};
NL_CASE_PRINTS_ITS_NAME(Crowd)

class LimitedMix : public ::testing::TestWithParam<Crowd> {};

// However many loud sounds start together, and however high the volume setting, the mix stays
// under full scale; and it is still loud, not turned to silence.
TEST_P(LimitedMix, NeverReachesFullScale) {
    std::vector<AudioClip> clips;
    for (int i = 0; i < GetParam().clips; ++i)
        clips.push_back(tone("t" + std::to_string(i), 220.0f + 55.0f * float(i % 7), 1.0f));
    std::vector<const AudioClip*> all;
    for (const AudioClip& c : clips)
        all.push_back(&c);
    MixRecorder mix(kRate);
    mix.setMasterGain(GetParam().masterGain);
    startAll(mix, all, GetParam().volume);
    mix.advance(0.6f);
    std::vector<float> out = mix.take();
    ASSERT_FALSE(out.empty());
    EXPECT_LE(peakOf(out), Limiter::kCeiling);
    EXPECT_GT(peakOf(out), 0.8f * Limiter::kCeiling);
}

INSTANTIATE_TEST_SUITE_P(Audio, LimitedMix,
                         ::testing::Values(Crowd{"twenty_full_scale_clips", 20, 1.0f, 1.0f},
                                           Crowd{"one_clip_at_the_loudest_setting", 1, 1.0f, 10.0f},
                                           Crowd{"three_clips_turned_up", 3, 1.0f, 3.0f},
                                           Crowd{"sixty_quiet_voices", 60, 0.2f, 1.0f}));

// A mix under the ceiling comes out as it went in (only late by the look-ahead), scaled by the
// volume setting: the limiter is a guard, not a change of sound.
TEST(LimitedMix, LeavesAQuietMixAsItIs) {
    AudioClip clip = tone("quiet", 440.0f, 0.5f);
    for (float master : {1.0f, 0.5f, 0.0f}) {
        MixRecorder limited(kRate), plain(kRate, MixRecorder::Output::Unlimited);
        for (MixRecorder* mix : {&limited, &plain}) {
            mix->setMasterGain(master);
            startAll(*mix, {&clip}, 1.0f);
            mix->advance(0.3f);
        }
        std::vector<float> a = limited.take(), b = plain.take();
        int late = Limiter(kRate).delay();
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = static_cast<std::size_t>(late); i < a.size(); ++i)
            ASSERT_NEAR(a[i], b[i - late], 1e-6f) << "master " << master << ", sample " << i;
        EXPECT_NEAR(peakOf(b), 0.5f * MixRecorder::kCentrePan * master, 0.01f);
        EXPECT_EQ(limited.limitedSamples(), 0);
    }
}

// The game's own effects, every one started in the same frame at the loudest volume setting.
TEST(LimitedMix, KeepsAllTheGamesEffectsAtOnceUnderFullScale) {
    Paths::setContentFolder(NL_CONTENT_DIR);
    auto sounds = ContentFiles::parse(ClipLibrary::kFile);
    ASSERT_TRUE(sounds);
    ClipLibrary library;
    std::vector<const AudioClip*> effects;
    for (auto& [name, recipe] : (*sounds)["clips"].items())
        if (!recipe.value("loop", false))
            if (const AudioClip* clip = library.get(name)) effects.push_back(clip);
    ASSERT_GE(effects.size(), 10u);
    MixRecorder mix(library.sampleRate());
    mix.setMasterGain(10.0f);
    startAll(mix, effects, 1.0f);
    mix.advance(1.5f);
    std::vector<float> out = mix.take();
    EXPECT_LT(peakOf(out), 1.0f);
    EXPECT_LE(peakOf(out), Limiter::kCeiling);
}

}  // namespace
}  // namespace nl::test
