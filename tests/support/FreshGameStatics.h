#pragma once
#include "core/GameManager.h"

namespace nl::test {

// The game's process-wide flags at their start-of-run values while the object lives and after it,
// so that no test sees what an earlier one left.
class FreshGameStatics {
public:
    FreshGameStatics() { reset(); }
    ~FreshGameStatics() { reset(); }
    FreshGameStatics(const FreshGameStatics&) = delete;
    FreshGameStatics& operator=(const FreshGameStatics&) = delete;

    static void reset() { GameManager::restarted = false; }
};

}  // namespace nl::test
