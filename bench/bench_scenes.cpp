// What each scene's frame costs to draw, beside a yardstick: every scene of the build order, at
// 1440 x 720 off screen, and a reference frame of three full-screen blended textured quads drawn
// in the same run. On a software rasteriser, as on a phone's GPU, a frame costs about the pixels
// it shades; the table gives that fill (in screen areas, per camera and for the UI) and the
// frame's CPU time as a ratio to the reference frame's.
//
//   bench_scenes [--frames N] [--rounds N] [--warmup N] [SCENE ...]
//
// Each round draws the reference and then the scene, --frames frames each, so that a busy machine
// slows both alike; the times are the medians over the rounds of the process's CPU time per frame
// (the rasteriser's threads included), from the start of drawing to the finished picture. The
// scene's own frames (game code, physics) run between the drawn ones and are not timed.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/app/DataFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/Paths.h"
#include "platform/render/DrawList.h"
#include "platform/render/Gl.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteAtlas.h"

namespace {

using namespace nl;

constexpr int kWidth = 1440, kHeight = 720;
constexpr float kFrame = 1.0f / 60.0f;

struct Options {
    int frames = 30;
    int rounds = 5;
    int warmup = 90;
    std::vector<std::string> scenes;
};

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Milliseconds of CPU per drawn frame; `between` runs untimed before each.
template <class Between>
double timeFrames(RenderSystem& rs, int frames, Between between) {
    double spent = 0;
    for (int i = 0; i < frames; ++i) {
        between();
        double start = cpuSeconds();
        rs.renderFrame();
        glFinish();
        spent += cpuSeconds() - start;
    }
    return spent * 1000 / frames;
}

// The yardstick: three layers over the whole screen, each sampling the first atlas page one texel
// to a pixel and blended over the one below.
void addReference(Engine& engine) {
    engine.system<RenderSystem>()->addOverlay([](DrawList& list) {
        auto [pageWidth, pageHeight] = SpriteAtlas::shared().pageSize(0);
        float u1 = std::min(1.0f, float(kWidth) / float(pageWidth));
        float v1 = std::min(1.0f, float(kHeight) / float(pageHeight));
        const Vec3 corners[4] = {{0, 0, 0},
                                 {float(kWidth), 0, 0},
                                 {float(kWidth), float(kHeight), 0},
                                 {0, float(kHeight), 0}};
        Texture* page = &GraphicsDevice::get().atlasTexture(0);
        for (std::uint32_t i = 0; i < 3; ++i) {
            QuadVertex* v = list.add(page, {0, 0, 0, i}, 1);
            DrawList::quad(v, corners, 0, v1, u1, 0, {1, 1, 1, 0.5f});
        }
    });
}

std::vector<std::string> buildOrder() {
    std::ifstream in(Paths::contentFolder() + "/build-order.json");
    nlohmann::json order = nlohmann::json::parse(in, nullptr, false);
    std::vector<std::string> out;
    if (order.is_object() && order["scenes"].is_array())
        for (const auto& s : order["scenes"])
            if (s.is_string()) out.push_back(s.get<std::string>());
    return out;
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        int* number = a == "--frames"   ? &o.frames
                      : a == "--rounds" ? &o.rounds
                      : a == "--warmup" ? &o.warmup
                                        : nullptr;
        if (number) {
            if (i + 1 >= argc || (*number = std::atoi(argv[++i])) <= 0) return false;
        } else if (!a.empty() && a[0] == '-') {
            return false;
        } else {
            o.scenes.push_back(a);
        }
    }
    return true;
}

// The frames a scene runs before it loads another (a loading screen does), or -1 if it stays.
int framesBeforeItLeaves(const std::string& scene, int frames) {
    Engine engine;
    if (!engine.loadSceneNow(scene)) return -1;
    for (int i = 0; i < frames; ++i) {
        engine.runFrame(kFrame);
        if (engine.sceneName() != scene) return i;
    }
    return -1;
}

void benchScene(const std::string& scene, const Options& o, Engine& reference) {
    RenderSystem& ref = *reference.system<RenderSystem>();
    // A scene that moves on by itself is drawn halfway to leaving, and then held still.
    int leaves = framesBeforeItLeaves(scene, o.warmup + o.rounds * o.frames);
    Engine engine;
    if (!engine.loadSceneNow(scene)) {
        std::printf("%-18s could not be loaded\n", scene.c_str());
        return;
    }
    for (int i = 0, n = leaves < 0 ? o.warmup : leaves / 2; i < n; ++i)
        engine.runFrame(kFrame);
    RenderSystem& rs = *engine.system<RenderSystem>();
    rs.renderFrame();  // the scene's atlas pages go to the GPU: start-up, not a frame
    std::vector<double> sceneMs, refMs;
    for (int r = 0; r < o.rounds; ++r) {
        refMs.push_back(timeFrames(ref, o.frames, [] {}));
        sceneMs.push_back(timeFrames(rs, o.frames, [&] {
            if (leaves < 0) engine.runFrame(kFrame);
        }));
    }
    const DrawStats& s = rs.lastFrameStats();
    double ms = median(sceneMs), base = median(refMs);
    std::printf("%-18s %5d %8.2f %8.2f %6.2f  %s%s\n", scene.c_str(), s.drawCalls, ms, base,
                base > 0 ? ms / base : 0, s.fillText().c_str(), leaves < 0 ? "" : " (held)");
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: bench_scenes [--frames N] [--rounds N] [--warmup N] [SCENE ...]\n");
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto data = std::filesystem::temp_directory_path() / "nightlight-bench-scenes";
    std::filesystem::remove_all(data);
    Paths::setDataFolder(DataFolder::prepare(data.string()));
    Screen::setSize(kWidth, kHeight);
    if (!GraphicsDevice::get().ensureContext()) {
        std::fprintf(stderr, "no GL context (SDL's offscreen driver and Mesa are needed)\n");
        return 1;
    }
    Engine reference;  // made first: the engine made last is the one the game's code runs in
    addReference(reference);
    reference.system<RenderSystem>()->renderFrame();
    std::vector<std::string> scenes = o.scenes.empty() ? buildOrder() : o.scenes;
    std::printf(
        "%d x %d, %d rounds of %d frames; CPU ms per frame; the reference draws 3 "
        "full-screen blended textured quads (fill 3.00)\n",
        kWidth, kHeight, o.rounds, o.frames);
    std::printf("%-18s %5s %8s %8s %6s  %s\n", "scene", "calls", "ms", "ref ms", "ratio",
                "fill (per pass)");
    for (const std::string& scene : scenes)
        benchScene(scene, o, reference);
    return 0;
}
