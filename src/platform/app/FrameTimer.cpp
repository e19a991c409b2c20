#include "platform/app/FrameTimer.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/render/Gl.h"
#include "platform/render/RenderSystem.h"

namespace nl {

void FrameTimer::run(Engine& engine, float dt, int index) {
    Clock::time_point begun = Clock::now();
    engine.runFrame(dt);
    Clock::time_point updated = Clock::now();
    auto* renderer = engine.system<RenderSystem>();
    if (renderer && !renderer->sceneUnstarted()) renderer->renderFrame();
    Clock::time_point drawn = Clock::now();
    // The driver rasterises the frame outside the timing, as a browser's GPU process does apart
    // from the page; finished here, it does not spill into the next frame's.
    glFinish();
    if (index < from_) return;
    ++frames_;
    update_ += updated - begun;
    draw_ += drawn - updated;
    frameMs_.push_back(std::chrono::duration<double, std::milli>(drawn - begun).count());
}

void FrameTimer::report() const {
    auto ms = [](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count();
    };
    // The median frame is what other work on the machine disturbs least.
    std::vector<double> sorted = frameMs_;
    std::sort(sorted.begin(), sorted.end());
    double median = sorted.empty() ? 0 : sorted[sorted.size() / 2];
    std::printf(
        "frame times: %d frames, update %.3f ms, draw %.3f ms in all, median frame %.4f ms\n",
        frames_, ms(update_), ms(draw_), median);
    std::fflush(stdout);
}

}  // namespace nl
