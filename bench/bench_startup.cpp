// The start-up benchmark: how long the release game takes from process start to its first drawn
// frame, how much memory it peaks at and how many texture bytes it has on the GPU, beside a
// reference program that only opens the same kind of window and context and draws one quad
// (startup_reference). Each round runs the reference and the game in turn, for every scene, so
// that a busy machine slows both alike; the figures are medians over the rounds.
//
//   bench_startup [--rounds N] [--frames N] [--game EXE] [--cold] [SCENE ...]
//
// --game times another build of the game (one kept from before a change, say) against the same
// reference.
//
// Both programs get the same shader cache of the graphics driver, or the comparison would weigh
// caches rather than start-ups (a headless game keeps none of its own, while the reference would
// use the user's): by default one fresh folder for this run, filled by an untimed first run of
// each program, so that the figures are those of any start after the first; with --cold, no cache
// for either, as on the very first start. A cache named in the environment
// (MESA_SHADER_CACHE_DIR or MESA_SHADER_CACHE_DISABLE) is passed to both as it is.
//
// Off screen (SDL's "offscreen" driver, Mesa's llvmpipe), as in CI. The game runs headless,
// draws one frame, and says when it has (NL_STARTUP_REPORT); peak memory is the kernel's count for
// the child process, over the whole run ("peak MiB", which includes encoding the screenshot the
// run is asked for so that it draws) and as the game itself read it when the frame was drawn ("at
// frame"). The memory figure of the dream map is taken separately, over a longer run.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

struct Run {
    bool ok = false;
    double firstFrameMs = 0;
    double peakMiB = 0;
    double textureMiB = 0;
    double framePeakMiB = 0;  // the process's own high-water mark when it announced its frame
};

std::vector<char*> argvOf(std::vector<std::string>& args) {
    std::vector<char*> out;
    for (std::string& a : args)
        out.push_back(a.data());
    out.push_back(nullptr);
    return out;
}

// Reads the child's standard output up to its end; notes when the announcement came.
void readAnnouncement(int fd, std::chrono::steady_clock::time_point start, Run& run) {
    std::string text;
    char buf[4096];
    bool seen = false;
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) {
        text.append(buf, static_cast<std::size_t>(n));
        auto at = text.find("startup: first frame drawn; texture bytes ");
        if (!seen && at != std::string::npos && text.find('\n', at) != std::string::npos) {
            seen = true;
            run.firstFrameMs =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            run.textureMiB = std::strtod(text.c_str() + at + 42, nullptr) / (1024.0 * 1024.0);
            auto hwm = text.find("peak resident KiB ", at);
            if (hwm != std::string::npos && hwm < text.find('\n', at))
                run.framePeakMiB = std::strtod(text.c_str() + hwm + 18, nullptr) / 1024.0;
        }
    }
    run.ok = seen;
}

Run runOnce(std::vector<std::string> args) {
    int out[2];
    if (pipe(out) != 0) return {};
    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        std::freopen("/dev/null", "w", stderr);
        setenv("NL_STARTUP_REPORT", "1", 1);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::vector<char*> argv = argvOf(args);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    Run run;
    readAnnouncement(out[0], start, run);
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.ok = run.ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return run;
}

std::string& gameExe() {
    static std::string exe = NL_GAME_EXE;
    return exe;
}

std::vector<std::string> game(const std::string& scene, int frames) {
    return {gameExe(),  "--headless",           "--scene",      scene,
            "--frames", std::to_string(frames), "--screenshot", "/dev/null"};
}

// The shader cache both programs are given (see the top of the file); the fresh folder it made,
// if any, to be removed at the end.
std::string chooseShaderCache(bool cold) {
    if (std::getenv("MESA_SHADER_CACHE_DIR") || std::getenv("MESA_SHADER_CACHE_DISABLE")) {
        std::printf("shader cache: as the environment says, for both programs\n");
        return {};
    }
    if (cold) {
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
        std::printf("shader cache: none for either program (--cold)\n");
        return {};
    }
    char pattern[] = "/tmp/nl-bench-startup-XXXXXX";
    if (!mkdtemp(pattern)) {
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
        std::printf("shader cache: no folder can be made; none for either program\n");
        return {};
    }
    setenv("MESA_SHADER_CACHE_DIR", pattern, 1);
    std::printf("shader cache: one fresh folder for both programs, filled by an untimed run\n");
    return pattern;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Samples {
    std::vector<double> ms, peak, texture, framePeak;
    int failures = 0;
    void add(const Run& r) {
        if (!r.ok) {
            ++failures;
            return;
        }
        ms.push_back(r.firstFrameMs);
        peak.push_back(r.peakMiB);
        texture.push_back(r.textureMiB);
        framePeak.push_back(r.framePeakMiB);
    }
};

}  // namespace

int main(int argc, char** argv) {
    int rounds = 7, memoryFrames = 300;
    bool cold = false;
    std::vector<std::string> scenes;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--rounds" && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
        else if (a == "--frames" && i + 1 < argc)
            memoryFrames = std::max(1, std::atoi(argv[++i]));
        else if (a == "--game" && i + 1 < argc)
            gameExe() = argv[++i];
        else if (a == "--cold")
            cold = true;
        else
            scenes.push_back(a);
    }
    if (scenes.empty())
        scenes = {"MainMenu",    "LoadingScreen",    "Vignette",       "0_BedRoom",  "0_Bedroom",
                  "EndingScene", "P1_PressureWaves", "P2_Underwater",  "P3_Balance", "1_SaveChild",
                  "2_HandsCave", "3_CandyChase",     "TiltOnboarding", "StarTrial",  "ExamWalls"};

    std::string freshCache = chooseShaderCache(cold);
    if (!freshCache.empty()) {
        runOnce({NL_REFERENCE_EXE});
        for (const std::string& scene : scenes)
            runOnce(game(scene, 1));
    }

    std::map<std::string, Samples> ours, reference;
    // Each round's game time over the reference's just before it: a load that comes and goes
    // between rounds cancels out of these, less so out of a ratio of the two medians.
    std::map<std::string, std::vector<double>> ratios;
    Samples dreamMap;
    for (int r = 0; r < rounds; ++r) {
        for (const std::string& scene : scenes) {
            Run ref = runOnce({NL_REFERENCE_EXE});
            Run ran = runOnce(game(scene, 1));
            reference[scene].add(ref);
            ours[scene].add(ran);
            if (ref.ok && ran.ok && ref.firstFrameMs > 0)
                ratios[scene].push_back(ran.firstFrameMs / ref.firstFrameMs);
        }
        dreamMap.add(runOnce(game("Vignette", memoryFrames)));
    }

    std::printf(
        "%d rounds; medians; reference and game interleaved in each round; ratio: the "
        "median of each round's game / reference\n",
        rounds);
    std::printf("%-16s %9s %9s %6s %8s %10s %10s %10s\n", "scene", "game ms", "ref. ms", "ratio",
                "GPU MiB", "peak MiB", "at frame", "ref. at");
    int failures = dreamMap.failures;
    for (const std::string& scene : scenes) {
        const Samples& g = ours[scene];
        const Samples& ref = reference[scene];
        failures += g.failures + ref.failures;
        std::printf("%-16s %9.1f %9.1f %6.2f %8.1f %10.1f %10.1f %10.1f\n", scene.c_str(),
                    median(g.ms), median(ref.ms), median(ratios[scene]), median(g.texture),
                    median(g.peak), median(g.framePeak), median(ref.framePeak));
    }
    std::printf(
        "Vignette, %d frames: peak resident memory %.1f MiB over the run, %.1f MiB when its last "
        "frame is drawn (before the screenshot is encoded); %.1f MiB of textures then "
        "(medians)\n",
        memoryFrames, median(dreamMap.peak), median(dreamMap.framePeak), median(dreamMap.texture));
    if (failures) std::printf("%d runs failed or did not announce their first frame\n", failures);
    if (!freshCache.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(freshCache, ec);
    }
    return failures ? 1 : 0;
}
