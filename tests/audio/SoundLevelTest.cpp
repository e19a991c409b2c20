#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/ClipLibrary.h"
#include "platform/audio/MixRecorder.h"
#include "platform/core/ContentFiles.h"
#include "platform/core/Paths.h"

namespace nl::test {
namespace {

// The music a scene opens with, alone. The underwater music is left out: it plays under a layer
// (the balloons) and the two are levelled together, as the scene's mix.
const std::set<std::string> kSceneMusic = {"title",         "vingette", "gbbedbg",
                                           "pressurebedbg", "handsbg",  "eyesbg",
                                           "candybg",       "bookbg",   "balancebg"};

struct PlayedLevel {
    double rmsDb, peakDb;
};

// A sound of the table as it plays alone, at its table volume and pitch, in the mix a player hears.
PlayedLevel aloneInTheMix(const AudioClip& clip, const nlohmann::json& sound) {
    MixRecorder mix(clip.sampleRate, MixRecorder::Output::Unlimited);
    float pitch = sound.value("pitch", 1.0f);
    bool loop = sound.value("loop", false);
    mix.play(mix.createVoice(), clip, {sound.value("volume", 1.0f), pitch, loop});
    mix.advance(loop ? 10.0f : clip.seconds() / pitch);
    double sum = 0, peak = 0;
    std::vector<float> out = mix.take();
    for (float s : out) {
        sum += double(s) * s;
        peak = std::max(peak, double(std::fabs(s)));
    }
    return {10 * std::log10(sum / double(out.size())), 20 * std::log10(peak)};
}

// The levels were set from these figures: effects peaking near -3.5 dBFS on their own, a scene's
// music near -18.5 dBFS RMS. A sound added or changed by ear shows here.
TEST(GameSoundLevels, EffectsPeakAndMusicPlaysAtTheirLevels) {
    Paths::setContentFolder(NL_CONTENT_DIR);
    auto table = ContentFiles::parse(ContentFiles::templatePath("AudioManager"));
    ASSERT_TRUE(table);
    ClipLibrary library;
    int effects = 0, music = 0;
    for (const auto& sound : (*table)["components"][0]["sounds"]) {
        std::string name = sound.value("name", "");
        bool loop = sound.value("loop", false);
        if (loop && !kSceneMusic.count(name)) continue;
        const AudioClip* clip = library.get(sound.value("clip", ""));
        ASSERT_TRUE(clip) << name;
        PlayedLevel level = aloneInTheMix(*clip, sound);
        if (loop) {
            ++music;
            EXPECT_GE(level.rmsDb, -20.5) << name << " is too quiet";
            EXPECT_LE(level.rmsDb, -17.0) << name << " is too loud";
        } else {
            ++effects;
            EXPECT_GE(level.peakDb, -4.5) << "\"" << name << "\" is too quiet";
            EXPECT_LE(level.peakDb, -2.5) << "\"" << name << "\" is too loud";
        }
    }
    EXPECT_EQ(music, static_cast<int>(kSceneMusic.size()));
    EXPECT_GT(effects, 0);
}

}  // namespace
}  // namespace nl::test
