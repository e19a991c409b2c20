#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/OpArg.h"
#include "platform/core/Routine.h"

namespace nl {

class Collider;
struct Collision;

// A component with the game's hooks. The engine calls them in the frame's order: first frame,
// physics steps (with their contact reports), frame, timed routines and delayed calls, late frame.
class Behaviour : public Component {
public:
    virtual void onFirstFrame() {}
    virtual void onFrame() {}
    virtual void onLateFrame() {}
    virtual void onPhysicsStep() {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision& /*collision*/) {}
    virtual void onCollisionStay(const Collision& /*collision*/) {}
    virtual void onCollisionExit(const Collision& /*collision*/) {}

    bool hadFirstFrame() const { return started_; }

    // Timed routines, owned by this behaviour: they end when it is destroyed or its object is
    // deactivated.
    std::uint32_t start(Routine routine);
    void stop(std::uint32_t routineId);
    void stopAllRoutines();

    // Delayed calls in scaled seconds; they end with this behaviour.
    void callLater(float seconds, std::function<void()> fn, std::string key = {});
    // Calls one of this behaviour's named operations after a delay.
    void invoke(const std::string& operation, float seconds, OpArg arg = {});
    void cancelInvoke(const std::string& operationOrKey);
    void cancelAllInvokes();
    bool isInvoking(const std::string& operationOrKey) const;

    // Calls a named operation of this behaviour now; false (and a warning) if it has none by that
    // name.
    bool callOperation(const std::string& operation, const OpArg& arg = {});

private:
    friend class Engine;
    bool started_ = false;
    bool queuedForFirstFrame_ = false;
};

}  // namespace nl
