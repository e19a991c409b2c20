/*
 * Plays the map in stages, each frame taking the first that applies: feed the seeds, wait for the
 * clouds, fetch the gallery piece, follow waypoints to a door. The seed and gallery stages read
 * the scene anew each frame, while the route is worked out once and walked by `leg_`. Until the
 * player's body is simulated the phone lies flat and the stages' counters stand still.
 */
#include "autoplay/MapPlan.h"

#include <string>

#include "actors/Player.h"
#include "autoplay/GalleryPickup.h"
#include "autoplay/PilotHand.h"
#include "autoplay/ScenePlans.h"
#include "core/GameManager.h"
#include "map/SeedGrow.h"
#include "map/VignetteLevelManager.h"
#include "platform/core/Engine.h"
#include "platform/physics/Body.h"

namespace nl {

NL_SCENE_PLAN(MapPlan, VignetteLevelManager);

namespace {
constexpr int kSeeds = 8;
constexpr int kCloudsOpen = 360;  // frames for the clouds to draw apart once the seeds are grown
constexpr int kLegFrames = 1200;  // a waypoint not reached in 20 s is given up for the next
constexpr float kOutOfTheCorner = 12;  // x: past the tutorial's corner, the piece is in the open
constexpr float kWaypointReach = 0.6f, kDoorReach = 0.2f, kSeedReach = 0.05f, kFuelReach = 0.3f;

Vec2 at(Engine& engine, const std::string& path) {
    SceneObject* o = engine.find(path);
    return o ? o->transform().position().xy() : Vec2{};
}
}  // namespace

// A seed is still to grow while its object carries a SeedGrow; the lowest number comes first. `at`
// and `need` are written only when the result is true.
bool MapPlan::nextSeed(Engine& engine, Vec2& at, int& need) {
    for (int i = 1; i <= kSeeds; ++i) {
        SceneObject* seed = engine.find("Seeds/Seed" + std::to_string(i));
        auto* grow = seed ? seed->getComponent<SeedGrow>() : nullptr;
        if (!grow) continue;
        at = seed->transform().position().xy();
        need = grow->dreamfuelNeeded;
        return true;
    }
    return false;
}

// Needs a live player, which `frame` has checked. With no drop in the scene the result is the zero
// vector.
Vec2 MapPlan::nearestFuel(Engine& engine) {
    Vec2 best{}, here = Player::ins->transform().position().xy();
    float bestDistance = 1e9f;
    for (SceneObject* drop : engine.findAllWithTag("DreamFuel"))
        if (float d = Vec2::distance(drop->transform().position().xy(), here); d < bestDistance) {
            bestDistance = d;
            best = drop->transform().position().xy();
        }
    return best;
}

std::vector<Vec2> MapPlan::routeToOpenHouse(Engine& engine) {
    GameManager* gm = GameManager::ins.get();
    // Out of the tutorial's corner first, then along the row of houses.
    std::vector<Vec2> route;
    if (Player::ins && Player::ins->transform().position().x < 10) route = {{4, 1}, {9, 0}};
    route.push_back({14, 0});
    // Lock state 1 picks House2_Pressure; any other state, or no game manager, picks
    // House1_GoodBad.
    if (gm && gm->GetVignetteHouseLockState("House2_Pressure") == 1) {
        route.insert(route.end(), {{18, 0}, {16, -3.5f}, at(engine, "House2_Pressure/Door")});
    } else {
        // The door is approached from below: one at (20, 3) gives (17, 1), (20, 1), then (20, 3).
        Vec2 door = at(engine, "House1_GoodBad/Door");
        route.insert(route.end(), {door - Vec2{3, 2}, door - Vec2{0, 2}, door});
    }
    return route;
}

void MapPlan::frame(PilotHand& hand) {
    ++frames_;
    Player* player = Player::ins.get();
    if (!player || !player->playerRb || !player->playerRb->simulated()) return hand.lieFlat();
    Vec2 seed;
    int need = 0;
    if (nextSeed(hand.engine(), seed, need)) {
        if (player->Dreamfuel() < need) {
            hand.steer(nearestFuel(hand.engine()), kFuelReach);
        } else {
            hand.steer(seed, kSeedReach);
        }
        grewSeeds_ = true;
        return;
    }
    // The wait lasts 360 frames and applies only if this plan saw a seed to grow; otherwise the
    // pilot goes straight on.
    if (grewSeeds_ && afterSeeds_++ < kCloudsOpen) {
        hand.lieFlat();
        return;
    }
    // The detour restarts the leg's clock, so its frames are not charged to the waypoint.
    if (player->transform().position().x > kOutOfTheCorner && GalleryPickup::fetch(hand)) {
        legFrames_ = 0;
        return;
    }
    followRoute(hand);
}

void MapPlan::followRoute(PilotHand& hand) {
    // Built at first use, after the seeds, because it depends on where the player stands and on
    // the lock state at that moment.
    if (route_.empty()) route_ = routeToOpenHouse(hand.engine());
    if (leg_ >= route_.size()) return hand.lieFlat();
    bool door = leg_ + 1 == route_.size();
    bool arrived = hand.steer(route_[leg_], door ? kDoorReach : kWaypointReach);
    // Arrival ends a leg unless it is the door's: there the pilot keeps steering at the door until
    // the time limit, then lies flat.
    if ((arrived && !door) || ++legFrames_ > kLegFrames) {
        ++leg_;
        legFrames_ = 0;
    }
}

}  // namespace nl
