#include "levels/goodbad/CaveFixture.h"
#include "map/FlowerGrow.h"

namespace nl::test {
namespace {

// The hands cave as the bedroom's level select opens it.
class CaveFlowers : public CaveTest {
protected:
    FlowerGrow& flower(const char* name) const {
        return *engine->find(std::string("Flowers/") + name)->getComponent<FlowerGrow>();
    }
    bool won() const { return gm().gameState == GameManager::GameState::WIN; }
};

// The cave's flowers stand in the cave from the start: the first fuel flown into one grows it, and
// grown it reaches the nightmare beside it.
TEST_F(CaveFlowers, TheFirstFuelFlownIntoAFlowerGrowsIt) {
    spawned();
    Vec2 fuel = at("DreamFuel/Fuel1");
    ASSERT_TRUE(flyTo(fuel, 0.2f, 8));
    ASSERT_TRUE(runUntil([] { return Player::ins->Dreamfuel() == 1; }, 1)) << "the fuel";
    ASSERT_EQ(flower("Flower1").level, 0);
    Ref<SceneObject> nightmare = engine->find("Nightmares/Nightmare1");
    // Into the flower from the side away from its nightmare.
    Vec2 into = at("Flowers/Flower1") + Vec2{0.3f, 0};
    PilotHand pilot(*engine);
    EXPECT_TRUE(runUntil(
        [&] {
            pilot.steer(into, 0.05f);
            return Player::ins->Dreamfuel() == 0;
        },
        8))
        << "the flower takes the fuel on its first visit";
    pilot.lieFlat();
    EXPECT_TRUE(runUntil([&] { return !nightmare; }, 2)) << "grown, it catches its nightmare";
    frames(2);
    EXPECT_EQ(counterText(), "1/3");
}

// Whatever calls for the win a second time, the panel the first win showed stays as it was.
TEST_F(CaveFlowers, ASecondWinLeavesTheNextLevelPanelAsTheFirstShowedIt) {
    spawned();
    clearEnemies();
    frames(2);
    ASSERT_TRUE(manager().ClearedEnemies);
    flyTo(at("Dreamer") + Vec2{0, 0.6f}, 0.2f, 10);
    ASSERT_TRUE(runUntil([&] { return won(); }, 3)) << "the dreamer's touch";
    frames(30);
    manager().Win();  // the dreamer's touch again
    frames(2);
    for (const char* shown :
         {"GameManager/NextLvlCanvas/Panel/Title", "GameManager/NextLvlCanvas/Panel/Buttons/Next",
          "GameManager/NextLvlCanvas/Panel/Buttons/Map"})
        EXPECT_TRUE(engine->find(shown)) << shown;
    click("GameManager/NextLvlCanvas/Panel/Buttons/Next");
    EXPECT_TRUE(runUntil([&] { return inScene("3_CandyChase"); }, 1));
}

}  // namespace
}  // namespace nl::test
