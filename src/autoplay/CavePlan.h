#pragma once
#include <cstddef>

#include "autoplay/ScenePlan.h"
#include "platform/core/Vec2.h"

namespace nl {

// The hands cave as a child plays it: through each sleeping flower, out to the dream fuel beyond
// it, back through the flower, which wakes, grows and catches its nightmare; with the cave
// cleared, the gallery piece and then the dreamer, who wins the level.
class CavePlan : public ScenePlan {
public:
    static constexpr int kFlowers = 3;
    enum class Leg { ThroughTheFlower, ToTheFuel, BackThroughTheFlower, Home };

    void frame(PilotHand& hand) override;

    int flower() const { return flower_; }  // 1 to kFlowers, the flower at work
    Leg leg() const { return leg_; }

private:
    void nextLeg(PilotHand& hand);
    void goHome(PilotHand& hand);

    int flower_ = 1;
    Leg leg_ = Leg::ThroughTheFlower;
    std::size_t nightmares_ = 0;  // the nightmares left when the way back began
    bool overTheLedge_ = false;
};

}  // namespace nl
