#pragma once
#include <vector>

#include "autoplay/ScenePlan.h"
#include "platform/core/Vec2.h"

namespace nl {

class Engine;

// The dream map: on a first visit the tutorial's seeds in their order, each fed with fuel from the
// nearest drop; then through the gap in the clouds, by the gallery piece while it lies on the map,
// to the door of the house that is open.
class MapPlan : public ScenePlan {
public:
    void frame(PilotHand& hand) override;

private:
    // The next seed still to grow, with the fuel it needs; false when none is left.
    static bool nextSeed(Engine& engine, Vec2& at, int& need);
    static Vec2 nearestFuel(Engine& engine);
    // Waypoints to the door of the open house, the door last.
    static std::vector<Vec2> routeToOpenHouse(Engine& engine);
    void followRoute(PilotHand& hand);

    std::vector<Vec2> route_;
    std::size_t leg_ = 0;
    int legFrames_ = 0;
    int afterSeeds_ = 0;
    bool grewSeeds_ = false;
};

}  // namespace nl
