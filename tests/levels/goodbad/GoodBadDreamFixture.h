#pragma once
#include <gtest/gtest.h>

#include "levels/goodbad/GoodBadHousePictures.h"
#include "support/PlayTest.h"

namespace nl::test {

// A dream of the good-and-bad house as authored, opened on its own with the persistent objects of
// its own copy, as from the bedroom's level select: no glide.
class GoodBadDreamTest : public PlayTest {
protected:
    void SetUp() override {
        GoodBadHousePictures::prepareScreen();
        GameTest::SetUp();
        GameManager::ins->playTransition = false;
    }

    // The spawn animation lets the world go.
    void spawned() {
        frame();  // the player's first frame holds the world until its spawn lets it go
        // Opened on its own, the scene still glides in (from no picture) before the spawn.
        ASSERT_TRUE(runUntil(
            [] { return playerMayMove() && Player::ins->PlayerAnimator->currentState() == "Idle"; },
            5));
    }
};

}  // namespace nl::test
