#include "platform/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace nl {

Limiter::Limiter(int sampleRate, float ceiling)
    : ceiling_(ceiling),
      lookahead_(std::max(1, static_cast<int>(std::lround(kLookaheadSeconds * sampleRate)))),
      // Within the look-ahead the gain goes more than 99% of the way down, so what reaches the
      // final clamp is a sliver over the ceiling, never a clipped wave.
      attack_(1.0f - std::exp(-5.0f / static_cast<float>(lookahead_))),
      release_(1.0f - std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(sampleRate)))),
      line_(static_cast<std::size_t>(lookahead_), 0.0f) {}

float Limiter::process(float in) {
    if (!std::isfinite(in)) in = 0;
    float level = std::fabs(in);
    float need = level > ceiling_ ? ceiling_ / level : 1.0f;
    while (!needs_.empty() && needs_.back().second >= need)
        needs_.pop_back();
    needs_.emplace_back(count_, need);
    while (needs_.front().first < count_ - lookahead_)
        needs_.pop_front();
    float target = needs_.front().second;
    gain_ += (target - gain_) * (target < gain_ ? attack_ : release_);

    auto slot = static_cast<std::size_t>(count_ % static_cast<long>(line_.size()));
    float out = line_[slot];  // the sample of lookahead_ samples before
    line_[slot] = in;
    ++count_;
    return std::clamp(out * gain_, -ceiling_, ceiling_);
}

}  // namespace nl
