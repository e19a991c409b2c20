/*
 * Steers the pilot through the cave as a small state machine that advances at most one leg per
 * frame. Each flower takes three legs: through it, out to its fuel, and back until a nightmare
 * disappears. After the last flower, or as soon as the level reports its enemies cleared, goHome
 * takes over for good.
 */
#include "autoplay/CavePlan.h"

#include <string>

#include "actors/Player.h"
#include "autoplay/GalleryPickup.h"
#include "autoplay/PilotHand.h"
#include "autoplay/ScenePlans.h"
#include "levels/goodbad/GoodBadLevelManager.h"
#include "platform/core/Engine.h"

namespace nl {

NL_SCENE_PLAN(CavePlan, GoodBadLevelManager);

namespace {
constexpr float kFlowerReach = 0.2f, kCaveFuelReach = 0.25f, kCatchReach = 0.05f, kHomeReach = 0.2f;
// Above the ledge, clear of the bat's float: the way down to the dreamer from anywhere.
constexpr Vec2 kOverTheLedge{0, 1};
constexpr Vec2 kOnTheDreamer{0, 0.6f};

// A missing object yields a default Vec2 rather than stopping the plan.
Vec2 caveSpot(Engine& engine, const std::string& path) {
    SceneObject* o = engine.find(path);
    return o ? o->transform().position().xy() : Vec2{};
}
}  // namespace

void CavePlan::frame(PilotHand& hand) {
    Player* player = PilotHand::freePlayer();
    if (!player) return hand.lieFlat();
    GoodBadLevelManager* level = GoodBadLevelManager::instance.get();
    if (level && level->ClearedEnemies) leg_ = Leg::Home;
    if (leg_ == Leg::Home) return goHome(hand);
    nextLeg(hand);
}

void CavePlan::nextLeg(PilotHand& hand) {
    Engine& engine = hand.engine();
    std::string n = std::to_string(flower_);
    Vec2 flower = caveSpot(engine, "Flowers/Flower" + n);
    switch (leg_) {
        case Leg::ThroughTheFlower:
            if (hand.steer(flower, kFlowerReach)) leg_ = Leg::ToTheFuel;
            return;
        case Leg::ToTheFuel:
            if (SceneObject* fuel = engine.find("DreamFuel/Fuel" + n);
                fuel && Player::ins->Dreamfuel() < 1) {
                hand.steer(fuel->transform().position().xy(), kCaveFuelReach);
                return;
            }
            if (Player::ins->Dreamfuel() < 1) return hand.lieFlat();  // the drop is on its way in
            // The count is taken before heading back, so the next leg can recognise a catch by the
            // number of enemies falling below it.
            nightmares_ = engine.findAllWithTag("Enemy").size();
            leg_ = Leg::BackThroughTheFlower;
            return;
        case Leg::BackThroughTheFlower:
            hand.steer(flower, kCatchReach);
            if (engine.findAllWithTag("Enemy").size() >= nightmares_) return;
            // The flower number rises before the test: 2 becomes 3 and starts another round, while
            // 3 becomes 4 and leads home.
            leg_ = ++flower_ > kFlowers ? Leg::Home : Leg::ThroughTheFlower;
            return;
        case Leg::Home:
            return;
    }
}

void CavePlan::goHome(PilotHand& hand) {
    if (GalleryPickup::fetch(hand)) {
        // Fetching the piece may lead away from the ledge, so the approach from above starts again
        // afterwards.
        overTheLedge_ = false;
        return;
    }
    if (!overTheLedge_) {
        overTheLedge_ = hand.steer(kOverTheLedge, 0.5f);
        return;
    }
    hand.steer(caveSpot(hand.engine(), "Dreamer") + kOnTheDreamer, kHomeReach);
}

}  // namespace nl
