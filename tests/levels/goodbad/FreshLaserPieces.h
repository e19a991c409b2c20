#pragma once
#include "levels/goodbad/GoodBad_LaserEyeLevelManager.h"

namespace nl::test {

// The laser level's collected pieces of clothing live for the whole program (they survive a
// death): none while the object lives and none after it, so that no test sees what an earlier one
// collected. A fixture's member, it is made before SetUp and ends after TearDown.
class FreshLaserPieces {
public:
    FreshLaserPieces() { GoodBad_LaserEyeLevelManager::collected.clear(); }
    ~FreshLaserPieces() { GoodBad_LaserEyeLevelManager::collected.clear(); }
    FreshLaserPieces(const FreshLaserPieces&) = delete;
    FreshLaserPieces& operator=(const FreshLaserPieces&) = delete;
};

}  // namespace nl::test
