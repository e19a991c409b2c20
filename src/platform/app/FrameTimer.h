#pragma once
#include <chrono>
#include <vector>

namespace nl {

class Engine;

// Runs the frames of a headless run as a window does, each drawn off screen, and times the
// engine's update and draw submission of the last ones: the figure the browser build states of
// its own frames, so that the two builds are compared on the same part of the same frames.
class FrameTimer {
public:
    // Of a run of `total` frames, the last `timed` are timed.
    FrameTimer(int timed, int total) : from_(total - timed) {}

    // Frame number `index` (from 0): its update and its draw.
    void run(Engine& engine, float dt, int index);
    // The timed frames' totals and the median frame, on stdout.
    void report() const;

private:
    using Clock = std::chrono::steady_clock;
    int from_;
    int frames_ = 0;
    Clock::duration update_{};
    Clock::duration draw_{};
    std::vector<double> frameMs_;  // each timed frame's update and draw
};

}  // namespace nl
