#pragma once
#include <cstddef>
#include <vector>

#include "autoplay/ScenePlan.h"
#include "platform/core/Vec2.h"

namespace nl {

class Engine;

// The candy jar chase: through the pillars' gaps to the dreamcatcher with the girl close behind,
// the gallery piece picked up where it lies between two gaps.
class ChasePlan : public ScenePlan {
public:
    struct Waypoint {
        Vec2 at;
        bool piece = false;  // the gallery piece: flown into, not just past
    };

    void frame(PilotHand& hand) override;

    // The middle of each pillar's gap, in order, then past the dreamcatcher.
    static std::vector<Vec2> gaps(Engine& engine);
    // The gaps with the piece still lying in the scene slotted in, and a point after it that
    // lines the player up for the next gap.
    static std::vector<Waypoint> way(Engine& engine);

private:
    bool passed(const Waypoint& w, Vec2 here) const;

    std::vector<Waypoint> way_;
    std::size_t next_ = 0;
};

}  // namespace nl
