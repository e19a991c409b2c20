/*
 * Checks the game's sound content and the synthesizer that turns JSON recipes into 16-bit samples.
 * The content tests make every recipe through a ClipLibrary and follow the sound player's table
 * from entry name to clip to recipe. The synthesizer tests pass small recipes straight in and
 * examine the samples or the reported reason. Pitch is judged by counting zero crossings in short
 * windows, so the expected numbers follow from frequency times window length.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/ClipSynthesizer.h"
#include "platform/core/Engine.h"
#include "platform/core/Paths.h"
#include "support/CaseName.h"

namespace nl::test {
namespace {

// These are entry names in the sound table, not clip names; the table test looks up each one's
// clip before it reads the recipe.
const char* const kBackgroundLoops[] = {
    "title",       "vingette",  "gbbedbg",    "pressurebedbg", "sleeping",
    "handsbg",     "eyesbg",    "candybg",    "handchase",     "bookbg",
    "shelfmoving", "shelfpush", "Underwater", "waterbubbles",  "1balloon",
    "2balloons",   "3balloons", "balancebg",  "cycle"};

class GameContent : public ::testing::Test {
protected:
    // Runs before the test body, so the library and the engine built there find the game's files.
    void SetUp() override { Paths::setContentFolder(NL_CONTENT_DIR); }
};

TEST_F(GameContent, EveryRecipeMakesASoundOfItsLength) {
    ClipLibrary library;
    // Parsed separately from the library, so the lengths compared below come from the file itself.
    auto doc = nlohmann::json::parse(std::ifstream(std::string(NL_CONTENT_DIR) + "/sounds.json"));
    ASSERT_FALSE(library.recipeNames().empty());
    for (const std::string& name : library.recipeNames()) {
        SCOPED_TRACE(name);
        const AudioClip* clip = library.get(name);
        ASSERT_TRUE(clip);
        float length = doc["clips"][name]["length"].get<float>();
        // Length times rate, rounded to the nearest sample: 0.5 s at 22050 Hz would be 11025
        // samples.
        EXPECT_EQ(clip->samples.size(),
                  static_cast<std::size_t>(std::lround(length * library.sampleRate())));
        double sum = 0;
        int peak = 0;
        for (std::int16_t s : clip->samples) {
            sum += double(s) * s;
            peak = std::max(peak, std::abs(int(s)));
        }
        // The root mean square as a share of full scale. Together with the peak, which must pass
        // 8191 (a quarter of 32767 in whole numbers), it catches a clip that is silent but for one
        // click.
        double rms = std::sqrt(sum / double(clip->samples.size())) / 32767.0;
        EXPECT_GT(peak, 32767 / 4);
        EXPECT_GT(rms, 0.02) << "too quiet to hear";
    }
}

TEST_F(GameContent, TheTableHasEverySoundTheGamePlays) {
    Engine engine;
    SceneObject* t = engine.templateObject("AudioManager");
    ASSERT_TRUE(t);
    auto* table = t->getComponent<AudioManager>();
    ASSERT_TRUE(table);
    ClipLibrary library;
    // Gives the first entry of that name, or null when the table has none.
    auto entry = [&](const std::string& name) -> const Sound* {
        for (const Sound& s : table->sounds)
            if (s.name == name) return &s;
        return nullptr;
    };
    for (const char* name : AudioManager::soundNames()) {
        const Sound* s = entry(name);
        // Ends the test on a missing entry, because the lines below read through the pointer.
        ASSERT_TRUE(s) << "no \"" << name << "\"";
        EXPECT_TRUE(library.hasRecipe(s->clip)) << name;
        EXPECT_GT(s->volume, 0.0f) << name;
        EXPECT_LE(s->volume, 1.0f) << name;
        EXPECT_GT(s->pitch, 0.0f) << name;
    }
    auto recipes =
        nlohmann::json::parse(std::ifstream(std::string(NL_CONTENT_DIR) + "/sounds.json"))["clips"];
    // A recipe with no "loop" value counts as not looping and fails here.
    for (const char* name : kBackgroundLoops)
        EXPECT_TRUE(recipes[entry(name)->clip].value("loop", false)) << name << " is made to loop";
}

struct Note {
    const char* text;
    float hertz;  // 0: not a note
};

TEST(ClipSynthesizer, ReadsNoteNames) {
    // Equal temperament from A4 = 440 Hz: C4 lies nine semitones lower, 440 * 2^(-9/12) = 261.63,
    // and A0 four octaves lower, 440 / 16 = 27.5. A#4 and Bb4 are one pitch under two names. The
    // refused names have a letter outside A to G, a lower-case letter, no octave or one digit too
    // many.
    const Note notes[] = {{"A4", 440.0f},   {"C4", 261.63f}, {"A#4", 466.16f}, {"Bb4", 466.16f},
                          {"C#3", 138.59f}, {"A0", 27.5f},   {"H4", 0},        {"A", 0},
                          {"A44", 0},       {"a4", 0},       {"Cb", 0}};
    for (const Note& n : notes) {
        auto f = ClipSynthesizer::noteFrequency(n.text);
        // Zero is a marker from the table, not a computed value, so comparing floats exactly is
        // sound here. For real notes, value_or turns a refusal into a failed comparison.
        if (n.hertz == 0)
            EXPECT_FALSE(f) << n.text;
        else
            EXPECT_NEAR(f.value_or(0), n.hertz, 0.01) << n.text;
    }
}

// A recipe that must be refused, with a piece of the reason to be reported.
struct BadRecipe {
    const char* name;
    const char* json;
    const char* message;
};
NL_CASE_PRINTS_ITS_NAME(BadRecipe)

class BadRecipes : public ::testing::TestWithParam<BadRecipe> {};

TEST_P(BadRecipes, AreRefusedWithAReason) {
    std::vector<std::string> reports;
    auto clip = ClipSynthesizer::synthesize("s", nlohmann::json::parse(GetParam().json), 8000,
                                            [&](const std::string& r) { reports.push_back(r); });
    EXPECT_FALSE(clip);
    // The first report is read next, so there must be one. It has to contain the expected text but
    // may say more around it.
    ASSERT_FALSE(reports.empty());
    EXPECT_NE(reports[0].find(GetParam().message), std::string::npos) << reports[0];
}

// Messages about a voice carry its path, such as voices[0].wave, and these cases pin that path
// along with the reason.
INSTANTIATE_TEST_SUITE_P(
    Audio, BadRecipes,
    ::testing::Values(
        BadRecipe{"no_length", R"({"voices": [{"freq": 440}]})", "a recipe needs a length"},
        BadRecipe{"no_voices", R"({"length": 1})", "a recipe needs a list of voices"},
        BadRecipe{"unknown_wave", R"({"length": 1, "voices": [{"wave": "organ"}]})",
                  "voices[0].wave: unknown wave \"organ\""},
        BadRecipe{"not_a_note", R"({"length": 1, "voices": [{"notes": "C4 Q2"}]})",
                  "voices[0].notes: \"Q2\" is not a note"},
        BadRecipe{"volume_out_of_range", R"({"length": 1, "voices": [{"volume": 3}]})",
                  "voices[0].volume: must be from 0 to 1"},
        BadRecipe{"slide_on_a_sequence",
                  R"({"length": 1, "voices": [{"notes": "C4", "slide": 300}]})",
                  "a slide applies to single tones only"},
        BadRecipe{"echo_not_an_object", R"({"length": 1, "voices": [{}], "echo": 0.3})",
                  "echo: expected"}));

TEST(ClipSynthesizer, ALoopingRecipeWrapsItsTailToTheStart) {
    auto recipe = nlohmann::json::parse(
        R"({"length": 1, "voices": [{"freq": 300, "start": 0.8, "duration": 0.4}]})");
    // True when each sample from "from" up to, but not including, "to" is exactly zero.
    auto quiet = [](const AudioClip& c, std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i)
            if (c.samples[i] != 0) return false;
        return true;
    };
    auto once = ClipSynthesizer::synthesize("s", recipe, 8000, [](const std::string&) {});
    // The loop flag is the one difference between the two clips, so the wrapped tail must come
    // from it.
    recipe["loop"] = true;
    auto looped = ClipSynthesizer::synthesize("s", recipe, 8000, [](const std::string&) {});
    ASSERT_TRUE(once && looped);
    // At 8000 Hz the voice starts at 0.8 s, sample 6400, so everything before that is silent in
    // the plain clip.
    EXPECT_TRUE(quiet(*once, 0, 6400));
    EXPECT_FALSE(quiet(*looped, 100, 1500));  // the 0.2 s past the end sound at the start
    // The voice ends at 1.2 s, sample 9600, which wraps to 1600 in a clip of 8000. The silent
    // stretch therefore runs from 1600 to 6400, and the check stays 100 samples inside each end.
    EXPECT_TRUE(quiet(*looped, 1700, 6300));
}

// The oscillators and pitch wobbles are computed incrementally, not from the clock: a pure tone
// must still be a sine to the last bit, and a slide and a vibrato must still reach their pitch.
TEST(ClipSynthesizer, AToneIsATrueSineAndGlidesReachTheirPitch) {
    // A lambda that returns a value cannot use ASSERT, so a failed recipe is noted and yields no
    // samples; upCrossings then counts zero instead of reading past the end.
    auto make = [](const char* text) {
        auto clip = ClipSynthesizer::synthesize("t", nlohmann::json::parse(text), 22050,
                                                [](const std::string&) {});
        EXPECT_TRUE(clip) << text;
        return clip ? clip->samples : std::vector<std::int16_t>{};
    };
    // Counts steps from negative to zero or above, one for each period of a plain tone, so a
    // window of 0.1 s gives a tenth of the frequency.
    auto upCrossings = [](const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
        int n = 0;
        for (std::size_t i = from + 1; i < to && i < s.size(); ++i)
            n += s[i - 1] < 0 && s[i] >= 0;
        return n;
    };
    // 441 Hz is 50 samples a period; the mix is scaled to its peak at the volume.
    auto tone =
        make(R"({"length": 1, "volume": 1, "voices": [{"freq": 441, "attack": 0, "release": 0}]})");
    ASSERT_EQ(tone.size(), 22050u);
    // Any sampled sine, whatever its phase, has s[i-1] + s[i+1] = 2 cos(w) s[i].
    const double twoCos = 2 * std::cos(2 * 3.14159265358979 * 441.0 / 22050.0);
    int worst = 0;
    // Stays clear of both ends of the clip, and leaves each sample a neighbour on either side.
    for (std::size_t i = 1000; i < 21000; ++i) {
        double off = tone[i - 1] + tone[i + 1] - twoCos * tone[i];
        worst = std::max(worst, static_cast<int>(std::lround(std::fabs(off))));
    }
    // Rounding to whole samples can alone put the sum off by almost 2: half a step for each
    // neighbour and about one for the doubled middle sample. A limit of 3 leaves little room for
    // drift.
    EXPECT_LE(worst, 3) << "a sine tone strays from the sine";

    // Up an octave over two seconds: the last tenth crosses zero about twice as often as the
    // first.
    auto slide = make(R"({"length": 2, "voices": [{"freq": 200, "slide": 400}]})");
    // Both windows are 2205 samples, 0.1 s at 22050 Hz. Near 200 Hz that is about 20 periods, and
    // near 400 Hz about 40, which also shows that "slide" names the pitch to reach and not an
    // amount to add.
    int first = upCrossings(slide, 0, 2205), last = upCrossings(slide, 41895, 44100);
    EXPECT_NEAR(first, 20, 1);
    EXPECT_NEAR(last, 40, 1);

    // A vibrato of a whole tone at 1 Hz: sharper a quarter of a cycle in, flatter at three.
    auto wobble =
        make(R"({"length": 1, "voices": [{"freq": 400, "vibrato": 2, "vibratoRate": 1}]})");
    // The windows span 0.2 to 0.3 s and 0.7 to 0.8 s, centred on the peak and the trough of the 1
    // Hz wobble. The depth is in semitones either way: 400 Hz rises to about 449 and falls to
    // about 356, so about 44.9 and 35.6 crossings are expected.
    int sharp = upCrossings(wobble, 4410, 6615), flat = upCrossings(wobble, 15435, 17640);
    EXPECT_NEAR(sharp, 400 * 0.1 * std::pow(2.0, 2.0 / 12), 1.5);
    EXPECT_NEAR(flat, 400 * 0.1 * std::pow(2.0, -2.0 / 12), 1.5);
}

}  // namespace
}  // namespace nl::test
