// What drawing costs: a scene of 1,000 sprites from the atlas and 50 texts, drawn off screen.
// Reports the CPU time of one frame's drawing and the draw calls it takes (target: at most 8 calls
// and under 1 ms of the engine's CPU time per frame in the release build).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Gl.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UIText.h"

namespace {

using namespace nl;

class DemoCrowd {
public:
    DemoCrowd() {
        Screen::setSize(1280, 720);
        SceneObject& cam = engine.createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0, 0, -10});
        cam.addComponent<Camera>().orthographicSize = 5;
        const char* names[] = {"moon", "star", "cloud", "dreamwalker", "button"};
        const char* layers[] = {"Background", "Default", "Foreground"};
        for (int i = 0; i < 1000; ++i) {
            SceneObject& o = engine.createObject("Sprite " + std::to_string(i));
            o.transform().setPosition({float(i % 40) * 0.45f - 9, float(i / 40) * 0.4f - 5, 0});
            o.transform().setLocalScale({0.4f, 0.4f, 1});
            auto& sr = o.addComponent<SpriteRenderer>();
            sr.sprite = names[i % 5];
            sr.sortingLayer = SortingLayer::named(layers[i % 3]);
            sr.order = i % 7;
            sr.flipX = i % 2 == 0;
            sr.color = {1, 1, 1, 0.5f + float(i % 5) * 0.1f};
            sprites.push_back(&o);
        }
        SceneObject& canvas = engine.createObject("Canvas");
        canvas.addComponent<Canvas>().designSize = {1280, 720};
        for (int i = 0; i < 50; ++i) {
            SceneObject& o = engine.createObject("Text " + std::to_string(i), &canvas);
            auto& rt = o.addComponent<UILayout>();
            rt.offset = {float(i % 5) * 240 - 480, float(i / 5) * 60 - 300};
            rt.size = {230, 50};
            auto& t = o.addComponent<UIText>();
            t.text = "Dream " + std::to_string(i) + ": stars awake";
            t.fontSize = 22;
        }
        engine.runFrame(1.0f / 60.0f);
        // The atlas is read and sent to GL once, on first use; that is start-up, not a frame.
        if (GraphicsDevice::get().ensureContext()) engine.system<RenderSystem>()->renderFrame();
    }
    // The sprites drift, so nothing can be drawn from last frame's work.
    void move(int frame) {
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            Vec3 p = sprites[i]->transform().position();
            p.x += (frame % 2 ? 0.01f : -0.01f);
            sprites[i]->transform().setPosition(p);
        }
    }
    Engine engine;
    std::vector<SceneObject*> sprites;
};

void report(benchmark::State& state, RenderSystem& rs) {
    const DrawStats& s = rs.lastFrameStats();
    state.counters["drawCalls"] = s.drawCalls;
    state.counters["quads"] = s.quads;
}

// The engine's side of a frame: gathering, sorting and batching every camera's and the UI's
// quads, ready for GL.
void BM_PrepareFrame(benchmark::State& state) {
    DemoCrowd crowd;
    auto& rs = *crowd.engine.system<RenderSystem>();
    int frame = 0;
    for (auto _ : state) {
        crowd.move(++frame);
        rs.prepareFrame();
    }
    if (GraphicsDevice::get().ensureContext()) rs.submitFrame();
    report(state, rs);
}
BENCHMARK(BM_PrepareFrame)->Unit(benchmark::kMicrosecond);

// The whole frame on this thread: the engine's part and handing the quads to GL. With Mesa's
// software renderer the driver's vertex work runs here too.
void BM_DrawFrame(benchmark::State& state) {
    if (!GraphicsDevice::get().ensureContext()) {
        state.SkipWithError("no GL context");
        return;
    }
    DemoCrowd crowd;
    auto& rs = *crowd.engine.system<RenderSystem>();
    int frame = 0;
    for (auto _ : state) {
        crowd.move(++frame);
        rs.renderFrame();
    }
    glFinish();
    report(state, rs);
}
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMicrosecond);

// The same with the picture finished each frame: on Mesa's software rasteriser this is the
// rasterising too, so it says more about the machine than about the engine.
void BM_DrawFrameFinished(benchmark::State& state) {
    if (!GraphicsDevice::get().ensureContext()) {
        state.SkipWithError("no GL context");
        return;
    }
    DemoCrowd crowd;
    auto& rs = *crowd.engine.system<RenderSystem>();
    int frame = 0;
    for (auto _ : state) {
        crowd.move(++frame);
        rs.renderFrame();
        glFinish();
    }
    report(state, rs);
}
BENCHMARK(BM_DrawFrameFinished)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
