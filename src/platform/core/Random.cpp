/*
 * Turns single 32-bit words of the generator into numbers, counting each word drawn.
 */
#include "platform/core/Random.h"

namespace nl {

void Random::reseed(std::uint64_t seed) {
    seed_ = seed;
    draws_ = 0;
    std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
    gen_.seed(seq);
}

std::uint32_t Random::next() {
    ++draws_;
    return static_cast<std::uint32_t>(gen_());
}

int Random::range(int a, int b) {
    // An empty range uses no draw, so it leaves the sequence as it was.
    if (b <= a) return a;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    // Scales the word to the span and keeps the high half: for 0 to 6, the word 2147483648 gives
    // 3.
    auto pick = (static_cast<std::uint64_t>(next()) * span) >> 32;
    return static_cast<int>(a + static_cast<std::int64_t>(pick));
}

float Random::range(float a, float b) { return a + (b - a) * value(); }

float Random::value() { return static_cast<float>(next() / 4294967295.0); }

}  // namespace nl
