#include <algorithm>
#include <cmath>
#include <iostream>

#include "camera/LevelTransitionManager.h"
#include "levels/pressure/UnderwaterLevelManager.h"
#include "levels/pressure/Underwater_BalloonHappy.h"
#include "levels/pressure/Underwater_GoldStar.h"
#include "levels/pressure/WavesFixture.h"
#include "platform/physics/HingeJoint.h"

namespace nl::test {
namespace {

// The underwater balloons reached as a player reaches them: from the pressure bedroom through
// the pressure waves, each won by an autopilot that tilts the phone.
class UnderwaterLevel : public WavesTest {
protected:
    std::string firstScene() const override { return "0_BedRoom"; }

    void winTheWavesAndGoOn() {
        enterFromTheBedroom();
        flyIntoTheShield();
        BookHunter hunter(*engine);
        ASSERT_TRUE(runUntil(
            [&] {
                hunter.hunt();
                return GameManager::ins->gameState == GameManager::GameState::WIN;
            },
            240));
        hunter.rest();
        click("GameManager/NextLvlCanvas/Panel/Buttons/Next");
        ASSERT_TRUE(runUntil([&] { return inScene("P2_Underwater"); }, 1));
        frame();
    }
    UnderwaterLevelManager& water() const { return *UnderwaterLevelManager::instance; }
    static GameObject* loopOf(Underwater_BalloonHappy& b) {
        Transform* t = b.transform().parent()->find("GrabPoint");
        return t ? &t->object() : nullptr;
    }
    // The free balloon furthest to the left: the way to the child from there is clear at first,
    // and the star on the right starts swimming only after the first balloon.
    Underwater_BalloonHappy* nextFreeBalloon() const {
        Underwater_BalloonHappy* best = nullptr;
        for (auto* b : engine->findObjectsOfType<Underwater_BalloonHappy>()) {
            if (b->touchedDreamer || b->object().isDestroyed() || !loopOf(*b)) continue;
            if (!best || b->transform().position().x < best->transform().position().x) best = b;
        }
        return best;
    }
    // Where the autopilot heads this frame: along the floor, under the stars, to a loop and then
    // with its balloon past the child.
    Vec2 nextWaypoint() {
        constexpr float kFloorRoute = -39.45f;
        Vec2 here = Player::ins->transform().position().xy();
        Vec2 child = water().dreamer->transform().position().xy();
        if (water().balloonOnPlayer) {
            if (carryingFrom == 0) carryingFrom = here.x < child.x ? -1.0f : 1.0f;
            if (std::abs(here.y - kFloorRoute) > 0.6f && std::abs(here.x - child.x) > 2)
                return {here.x, kFloorRoute};
            if (carryingFrom > 0 && here.x > 3.9f && !starClear()) return {4.3f, kFloorRoute};
            return {child.x - carryingFrom * 2.5f, kFloorRoute};  // on past the child
        }
        carryingFrom = 0;
        Underwater_BalloonHappy* b = nextFreeBalloon();
        if (!b) return here;
        Vec2 loop = loopOf(*b)->transform().position().xy();
        float side = here.x < loop.x ? -1.0f : 1.0f;
        if (std::abs(here.x - loop.x) > 1.0f)
            return {loop.x + side * 0.9f,
                    here.y > kFloorRoute + 0.6f ? here.y - 1.5f : kFloorRoute};
        return loop;
    }
    // The star on the right swims up and down across the way of the balloon; the way is clear
    // for about a second while it is low, on its way down.
    bool starClear() const {
        GameObject* star = engine->find("Stars/SwimRight");
        auto* swim = star ? star->getComponent<Underwater_GoldStar>() : nullptr;
        return !swim || !swim->isMoving ||
               (swim->speed < 0 && star->transform().position().y < -37.3f);
    }
    float carryingFrom = 0;
};

TEST_F(UnderwaterLevel, TheAutopilotCarriesThreeBalloonsRoundTheStarsToTheChild) {
    winTheWavesAndGoOn();
    EXPECT_TRUE(looping("Underwater"));
    EXPECT_FALSE(playing("bookbg")) << "the waves' music stops on leaving";
    ASSERT_TRUE(LevelTransitionManager::Instance());
    EXPECT_TRUE(LevelTransitionManager::Instance()->Transitioning()) << "the glide from the waves";
    ASSERT_TRUE(runUntil([&] { return !water().LevelStart; }, 6)) << "the child sinks";
    EXPECT_EQ(water().dreamer->transform().position().y, -40);
    recorder->clearRequests();

    Autopilot pilot(*engine);
    std::vector<int> counts;
    ASSERT_TRUE(runUntil(
        [&] {
            if (counts.empty() || counts.back() != water().balloonsOnDreamer)
                counts.push_back(water().balloonsOnDreamer);
            pilot.steer(nextWaypoint(), 0.05f);
            return water().balloonsOnDreamer == 3;
        },
        180))
        << water().balloonsOnDreamer << " balloons on the child";
    pilot.lieFlat();
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 2, 3}));
    std::vector<std::string> sounds = played();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "underwaterwin"), sounds.end());
    EXPECT_GE(std::count(sounds.begin(), sounds.end(), "getballoon"), 6)
        << "three grabs, three gifts";
    float y = water().dreamer->transform().position().y;
    ASSERT_TRUE(
        runUntil([&] { return GameManager::ins->gameState == GameManager::GameState::WIN; }, 4));
    EXPECT_GT(water().dreamer->transform().position().y, y + 8) << "the child floats up";
    EXPECT_EQ(GameManager::ins->sceneToLoad, "P3_Balance");
    EXPECT_EQ(GameManager::ins->GetVignetteData("House2_Pressure")->miniLevel, 2);
    std::cout << "[underwater] balloons burst on the way: "
              << std::count(sounds.begin(), sounds.end(), "pop") << "\n";
}

}  // namespace
}  // namespace nl::test
