#pragma once
#include "levels/goodbad/FreshLaserPieces.h"
#include "levels/goodbad/GoodBad_LaserEyeLevelManager.h"
#include "support/PlayTest.h"

namespace nl::test {

// The laser level's content, every test starting with no piece of clothing collected.
class LaserTest : public PlayTest {
protected:
    int points() const { return GoodBad_LaserEyeLevelManager::Points(); }

private:
    FreshLaserPieces pieces_;
};

}  // namespace nl::test
