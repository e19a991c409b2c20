#pragma once
#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

namespace nl {

// The last stage of a mix: keeps it under its ceiling however many sounds play at once, without
// the harsh edge of clipping. It looks a little ahead (its output is that much late), so the gain
// is already down when a peak arrives, then recovers over a tenth of a second: too much sound is
// heard as a brief dip in level rather than as distortion. Levels are set so that it rarely acts.
class Limiter {
public:
    static constexpr float kCeiling = 0.891f;  // -1 dBFS
    static constexpr float kLookaheadSeconds = 0.002f;
    static constexpr float kReleaseSeconds = 0.1f;

    explicit Limiter(int sampleRate, float ceiling = kCeiling);

    // Takes the next sample of the mix; gives the one `delay()` samples before it, limited.
    float process(float in);
    int delay() const { return lookahead_; }
    // The gain applied to the last sample given (1 while the mix is under the ceiling).
    float gain() const { return gain_; }

private:
    float ceiling_;
    int lookahead_;
    float attack_, release_;
    float gain_ = 1;
    long count_ = 0;
    std::vector<float> line_;
    // The gains the samples in the window need, increasing from the front: its front is the
    // least gain any of them needs.
    std::deque<std::pair<long, float>> needs_;
};

}  // namespace nl
