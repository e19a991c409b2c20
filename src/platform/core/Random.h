#pragma once
#include <cstdint>
#include <random>

namespace nl {

// The run's one random generator. Every draw of the game goes through it, so a run started with
// the same seed and the same input (and the fixed physics step) draws the same numbers. The
// mapping from the generator's words to ranges is our own rather than the standard library's
// distributions, whose results differ between library implementations (desktop and browser).
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }

    void reseed(std::uint64_t seed);
    std::uint64_t seed() const { return seed_; }
    std::uint64_t draws() const { return draws_; }

    // An integer from a to b - 1; a when the range is empty.
    int range(int a, int b);
    // A real from a to b, both ends included.
    float range(float a, float b);
    // A real from 0 to 1, both ends included.
    float value();

private:
    std::uint32_t next();

    std::mt19937 gen_;
    std::uint64_t seed_ = 1;
    std::uint64_t draws_ = 0;
};

}  // namespace nl
