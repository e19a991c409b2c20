#pragma once
#include <cstddef>
#include <span>

#include "autoplay/ScenePlan.h"
#include "platform/core/Vec2.h"

namespace nl {

class SceneObject;

// The laser eyes: to the sleeping child, which turns the dream bad, then round the room by a
// route that crosses each beam's line only in a fresh off time, picking up the three pieces of
// clothing and the gallery piece, and out of the door the pieces open.
class LaserPlan : public ScenePlan {
public:
    struct Step {
        enum class Kind { Fly, Cross, Collect, Gallery, Door } kind;
        Vec2 to{};              // Fly, Cross: where to; Gallery: where the piece lies
        const char* name = "";  // Cross: the eye; Collect: the piece of clothing
    };

    void frame(PilotHand& hand) override;

    static std::span<const Step> route();
    // How many steps of the route are behind; the whole route once the door is reached.
    std::size_t stepsDone() const { return step_; }

private:
    // True once the step is done.
    bool play(const Step& s, PilotHand& hand);
    bool waitForAnOffTime(const Step& s, PilotHand& hand);
    void next();

    std::size_t step_ = 0;
    Vec2 holdAt_{};
    bool arrived_ = false, beamSeenOn_ = false;
};

}  // namespace nl
