// How loud each scene plays: renders the first seconds of each scene's sound through the mix
// recorder (the device's mix, done offline) and prints its RMS, its peak and the share of samples
// that would clip. A phone's small speaker needs the mix near the level other games play at, and
// no sound may ever clip, however many play at once.
//
//   bench_loudness [--content DIR] [--seconds S] [--unlimited] [--burst] [--clips]
//                  [--scene NAME [--wav FILE]]
//
// --unlimited records the plain sum (a device without a limiter); --burst also starts the ten
// loudest effects of the sound table in one frame, two seconds in; --clips lists each sound of the
// table as it plays alone instead; --wav writes one scene's recording, to listen to or to measure
// with another tool.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/app/AppOptions.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/MixRecorder.h"
#include "platform/core/ContentFiles.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace {

struct Settings {
    std::string content = NL_CONTENT_DIR;
    std::string scene;
    std::string wav;
    float seconds = 20;
    bool unlimited = false;
    bool burst = false;
    bool clips = false;
};

struct Level {
    double sumSquares = 0;
    float peak = 0;
    long samples = 0, clipped = 0;

    void add(const std::vector<float>& mix) {
        for (float s : mix) {
            sumSquares += double(s) * s;
            peak = std::max(peak, std::fabs(s));
            if (std::fabs(s) >= 1.0f) ++clipped;
        }
        samples += static_cast<long>(mix.size());
    }
    double rms() const { return samples ? std::sqrt(sumSquares / double(samples)) : 0.0; }
};

double decibels(double linear) {
    return linear > 1e-9 ? 20.0 * std::log10(linear) : -180.0;
}

// One sound of the table: what it is called, its clip and how it is set up.
struct Sound {
    std::string name, clip;
    float volume = 1, pitch = 1;
    bool loop = false;
};

std::vector<Sound> soundTable() {
    std::vector<Sound> out;
    auto doc = nl::ContentFiles::parse(nl::ContentFiles::templatePath("AudioManager"));
    if (!doc) return out;
    for (const auto& component : (*doc)["components"])
        for (const auto& s : component.value("sounds", nlohmann::json::array()))
            out.push_back({s.value("name", ""), s.value("clip", ""), s.value("volume", 1.0f),
                           s.value("pitch", 1.0f), s.value("loop", false)});
    return out;
}

float clipPeak(const nl::AudioClip& clip) {
    int peak = 0;
    for (auto s : clip.samples)
        peak = std::max(peak, std::abs(int(s)));
    return static_cast<float>(peak) / 32768.0f;
}

// The ten effects (sounds that do not loop) loudest as the table plays them.
std::vector<Sound> loudestEffects(nl::ClipLibrary& clips) {
    std::vector<std::pair<float, Sound>> ranked;
    for (const Sound& s : soundTable())
        if (const nl::AudioClip* clip = s.loop ? nullptr : clips.get(s.clip))
            ranked.emplace_back(clipPeak(*clip) * s.volume, s);
    std::sort(ranked.begin(), ranked.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Sound> out;
    for (std::size_t i = 0; i < ranked.size() && i < 10; ++i)
        out.push_back(ranked[i].second);
    return out;
}

void startTogether(nl::AudioSystem& audio, const std::vector<Sound>& sounds) {
    for (const Sound& s : sounds) {
        const nl::AudioClip* clip = audio.clips().get(s.clip);
        nl::AudioBackend::Voice v = audio.backend().createVoice();
        if (clip && v) audio.backend().play(v, *clip, {s.volume, s.pitch, false});
    }
}

nl::MixRecorder::Output output(const Settings& settings) {
    return settings.unlimited ? nl::MixRecorder::Output::Unlimited
                              : nl::MixRecorder::Output::Limited;
}

void printRow(const std::string& name, const Level& level, long limited) {
    std::printf("| %-17s | %8.1f | %8.1f | %7.4f%% | %7.2f%% |\n", name.c_str(),
                decibels(level.rms()), decibels(level.peak),
                level.samples ? 100.0 * double(level.clipped) / double(level.samples) : 0.0,
                level.samples ? 100.0 * double(limited) / double(level.samples) : 0.0);
}

// A run of the scene's first seconds, its saves kept in a folder of its own.
nl::AppOptions headlessRun(const Settings& settings, const std::string& dataFolder) {
    nl::AppOptions options;
    options.headless = true;
    options.scene = settings.scene;
    options.frames = static_cast<int>(std::lround(settings.seconds * 60));
    options.dataDir = dataFolder;
    options.contentDir = settings.content;
    nl::HeadlessRunner::prepare(options);
    return options;
}

// 16-bit mono, as a sound editor or sox reads it.
void writeWav(const std::string& path, const std::vector<float>& mix, int rate) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return;
    }
    auto word = [f](std::uint32_t v, int bytes) { std::fwrite(&v, 1, bytes, f); };
    auto data = static_cast<std::uint32_t>(mix.size() * 2);
    std::fputs("RIFF", f);
    word(36 + data, 4);
    std::fputs("WAVEfmt ", f);
    word(16, 4), word(1, 2), word(1, 2), word(rate, 4), word(rate * 2, 4), word(2, 2), word(16, 2);
    std::fputs("data", f);
    word(data, 4);
    for (float s : mix)
        word(static_cast<std::uint16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)), 2);
    std::fclose(f);
}

int renderScene(const Settings& settings) {
    nl::MixRecorder* recorder = nullptr;
    nl::AudioSystem::deviceOpener() = [&]() -> std::unique_ptr<nl::AudioBackend> {
        auto r =
            std::make_unique<nl::MixRecorder>(nl::ClipLibrary().sampleRate(), output(settings));
        recorder = r.get();
        return r;
    };
    std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("nl-loudness-" + std::to_string(::getpid()));
    nl::AppOptions options = headlessRun(settings, data.string());
    Level level;
    int frame = 0, rate = 0;
    long limited = 0;
    std::vector<float> recording;
    // The recorder goes with the run's engine: what is wanted of it is taken frame by frame.
    int code = nl::HeadlessRunner::run(options, [&](nl::Engine& engine) {
        auto* audio = engine.system<nl::AudioSystem>();
        if (settings.burst && ++frame == 120) startTogether(*audio, loudestEffects(audio->clips()));
        if (!recorder) return;
        std::vector<float> mix = recorder->take();
        level.add(mix);
        limited = recorder->limitedSamples();
        rate = recorder->sampleRate();
        if (!settings.wav.empty()) recording.insert(recording.end(), mix.begin(), mix.end());
    });
    if (!settings.wav.empty() && rate > 0) writeWav(settings.wav, recording, rate);
    printRow(settings.scene, level, limited);
    std::filesystem::remove_all(data);
    return code;
}

// Each sound of the table alone, at its table volume, over its length (a loop over ten seconds).
int listClips(const Settings& settings) {
    nl::Paths::setContentFolder(settings.content);
    nl::ClipLibrary clips;
    std::printf("| sound | loop | table volume | RMS dBFS | peak dBFS |\n|---|---|---|---|---|\n");
    for (const Sound& s : soundTable()) {
        const nl::AudioClip* clip = clips.get(s.clip);
        if (!clip) continue;
        nl::MixRecorder recorder(clip->sampleRate, nl::MixRecorder::Output::Unlimited);
        nl::AudioBackend::Voice v = recorder.createVoice();
        recorder.play(v, *clip, {s.volume, s.pitch, s.loop});
        recorder.advance(s.loop ? 10.0f : clip->seconds() / s.pitch);
        Level level;
        level.add(recorder.take());
        std::printf("| %s | %s | %.2f | %.1f | %.1f |\n", s.name.c_str(), s.loop ? "yes" : "no",
                    s.volume, decibels(level.rms()), decibels(level.peak));
    }
    return 0;
}

bool parse(int argc, char** argv, Settings& out) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool hasValue = i + 1 < argc;
        if (a == "--content" && hasValue)
            out.content = argv[++i];
        else if (a == "--scene" && hasValue)
            out.scene = argv[++i];
        else if (a == "--wav" && hasValue)
            out.wav = argv[++i];
        else if (a == "--seconds" && hasValue)
            out.seconds = std::strtof(argv[++i], nullptr);
        else if (a == "--unlimited")
            out.unlimited = true;
        else if (a == "--burst")
            out.burst = true;
        else if (a == "--clips")
            out.clips = true;
        else
            return false;
    }
    return out.seconds > 0;
}

// Every scene runs in a process of its own, so that none starts with what another left.
int renderAll(const Settings& settings, const char* self) {
    nl::Paths::setContentFolder(settings.content);
    nl::Engine engine;
    std::string flags =
        " --content '" + settings.content + "' --seconds " + std::to_string(settings.seconds) +
        (settings.unlimited ? " --unlimited" : "") + (settings.burst ? " --burst" : "");
    std::printf("| scene | RMS dBFS | peak dBFS | clipped | limited |\n|---|---|---|---|---|\n");
    std::fflush(stdout);
    int failed = 0;
    for (const std::string& scene : engine.buildOrder())
        if (std::system((std::string(self) + " --scene " + scene + flags).c_str()) != 0) ++failed;
    return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    if (!parse(argc, argv, settings)) {
        std::fprintf(stderr,
                     "usage: %s [--content DIR] [--seconds S] [--unlimited] [--burst] "
                     "[--clips] [--scene NAME]\n",
                     argv[0]);
        return 2;
    }
    // The table goes to the standard output; only trouble goes to the terminal.
    nl::Log::addSink([](nl::LogLevel level, const std::string& text) {
        if (level != nl::LogLevel::Info)
            std::fprintf(stderr, "[%s] %s\n", nl::logLevelName(level), text.c_str());
    });
    if (settings.clips) return listClips(settings);
    return settings.scene.empty() ? renderAll(settings, argv[0]) : renderScene(settings);
}
