#pragma once
#include <cmath>

#include "game/Autopilot.h"
#include "levels/pressure/UnderwaterLevelManager.h"
#include "levels/pressure/Underwater_BalloonHappy.h"
#include "levels/pressure/Underwater_GoldStar.h"
#include "platform/core/Engine.h"

namespace nl::test {

// Carries balloons to the child as a player who has learnt the room would: along the floor,
// under the stars, from the leftmost balloon on (the way from there is clear at first), waiting
// on the right for the swimming star to be out of the way.
class UnderwaterCarrier {
public:
    static constexpr float kFloorRoute = -39.45f;

    explicit UnderwaterCarrier(Engine& engine) : engine_(engine), pilot_(engine) {}

    // One frame of it.
    void carry() { pilot_.steer(nextWaypoint(), 0.05f); }
    void rest() { pilot_.lieFlat(); }

    static GameObject* loopOf(Underwater_BalloonHappy& b) {
        Transform* t = b.transform().parent() ? b.transform().parent()->find("GrabPoint") : nullptr;
        return t ? &t->object() : nullptr;
    }

private:
    UnderwaterLevelManager& water() const { return *UnderwaterLevelManager::instance; }
    Underwater_BalloonHappy* nextFreeBalloon() const {
        Underwater_BalloonHappy* best = nullptr;
        for (auto* b : engine_.findObjectsOfType<Underwater_BalloonHappy>()) {
            if (b->touchedDreamer || b->object().isDestroyed() || !loopOf(*b)) continue;
            if (!best || b->transform().position().x < best->transform().position().x) best = b;
        }
        return best;
    }
    // The star on the right swims up and down across the way of the balloon; the way is clear
    // for about a second while it is low, on its way down.
    bool starClear() const {
        GameObject* star = engine_.find("Stars/SwimRight");
        auto* swim = star ? star->getComponent<Underwater_GoldStar>() : nullptr;
        return !swim || !swim->isMoving ||
               (swim->speed < 0 && star->transform().position().y < -37.3f);
    }
    Vec2 nextWaypoint() {
        Vec2 here = Player::ins->transform().position().xy();
        Vec2 child = water().dreamer->transform().position().xy();
        if (water().balloonOnPlayer) {
            if (carryingFrom_ == 0) carryingFrom_ = here.x < child.x ? -1.0f : 1.0f;
            if (std::abs(here.y - kFloorRoute) > 0.6f && std::abs(here.x - child.x) > 2)
                return {here.x, kFloorRoute};
            if (carryingFrom_ > 0 && here.x > 3.9f && !starClear()) return {4.3f, kFloorRoute};
            return {child.x - carryingFrom_ * 2.5f, kFloorRoute};  // on past the child
        }
        carryingFrom_ = 0;
        Underwater_BalloonHappy* b = nextFreeBalloon();
        if (!b) return here;
        Vec2 loop = loopOf(*b)->transform().position().xy();
        float side = here.x < loop.x ? -1.0f : 1.0f;
        if (std::abs(here.x - loop.x) > 1.0f)
            return {loop.x + side * 0.9f,
                    here.y > kFloorRoute + 0.6f ? here.y - 1.5f : kFloorRoute};
        return loop;
    }

    Engine& engine_;
    Autopilot pilot_;
    float carryingFrom_ = 0;
};

}  // namespace nl::test
