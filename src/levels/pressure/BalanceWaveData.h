#pragma once
#include <cstdint>

#include "platform/core/Describe.h"

namespace nl {

// One wave of the balance level: how many boxes must lie on the plank at once, for how long, and
// the ranges the drops are drawn from.
struct BalanceWaveData {
    std::int32_t totalCubes = 0;
    float dropDistanceMin = 0;  // share of the way from the drop line's centre to an end
    float dropDistanceMax = 1;
    float dropIntervalMin = 0;  // seconds before each drop
    float dropIntervalMax = 0;
    float dropSizeMin = 0.5f;  // scale factor of a box
    float dropSizeMax = 2;
    float winSeconds = 0;

    static void describe(Describe<BalanceWaveData>& d) {
        NL_FIELDS(d, totalCubes, dropDistanceMin, dropDistanceMax, dropIntervalMin, dropIntervalMax,
                  dropSizeMin, dropSizeMax, winSeconds);
    }

    std::int32_t TotalCubes() const { return totalCubes; }
    float WinSeconds() const { return winSeconds; }
    // Each a new draw from the run's generator, both ends of the range included.
    float DropDistance() const;
    float DropInterval() const;
    float DropSize() const;
};

}  // namespace nl
