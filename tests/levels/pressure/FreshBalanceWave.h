#pragma once
#include "levels/pressure/HealthyCycleLevelManager.h"

namespace nl::test {

// The balance level's wave index lives for the whole program (it survives a reload): the first
// wave while the object lives and after it, so that no test starts where an earlier one ended. A
// fixture's member, it is made before SetUp and ends after TearDown.
class FreshBalanceWave {
public:
    FreshBalanceWave() { HealthyCycleLevelManager::waveIndex = 0; }
    ~FreshBalanceWave() { HealthyCycleLevelManager::waveIndex = 0; }
    FreshBalanceWave(const FreshBalanceWave&) = delete;
    FreshBalanceWave& operator=(const FreshBalanceWave&) = delete;
};

}  // namespace nl::test
