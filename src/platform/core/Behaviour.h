#pragma once
#include <concepts>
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
    void callOperationLater(const std::string& operation, float seconds, OpArg arg = {});
    void cancelCalls(const std::string& operationOrKey);
    void cancelAllCalls();
    bool hasCalls(const std::string& operationOrKey) const;

    // Calls a named operation of this behaviour now; false (and a warning) if it has none by that
    // name.
    bool callOperation(const std::string& operation, const OpArg& arg = {});

private:
    friend class Engine;
    bool started_ = false;
    bool queuedForFirstFrame_ = false;
};

// The contact hooks as bits. Which of them a behaviour type declares (itself, or a base between it
// and Behaviour) is known at compile time and kept in its TypeInfo when it is registered, so that
// the physics layer does not call, for every contact of every step, hooks that are still empty.
enum BehaviourHook : std::uint32_t {
    kTriggerEnterHook = 1u << 0,
    kTriggerStayHook = 1u << 1,
    kTriggerExitHook = 1u << 2,
    kCollisionEnterHook = 1u << 3,
    kCollisionStayHook = 1u << 4,
    kCollisionExitHook = 1u << 5,
    kEveryHook = 0xffffffffu,  // what is assumed of a type that was not registered
};

// Whether a behaviour type has a hook of its own (declared by itself or by a base between it and
// Behaviour) rather than Behaviour's empty one: `&T::hook` then has another class than Behaviour.
// A hook that cannot be named so (hidden by an overload, not public) counts as its own.
namespace hooks {
using Trigger = void (Behaviour::*)(Collider&);
using Contact = void (Behaviour::*)(const Collision&);
using Step = void (Behaviour::*)();

constexpr std::uint32_t bitIf(bool declared, std::uint32_t hook) {
    return declared ? hook : 0u;
}
template <typename T>
concept DeclaresTriggerEnter = !requires {
    { &T::onTriggerEnter } -> std::same_as<Trigger>;
};
template <typename T>
concept DeclaresTriggerStay = !requires {
    { &T::onTriggerStay } -> std::same_as<Trigger>;
};
template <typename T>
concept DeclaresTriggerExit = !requires {
    { &T::onTriggerExit } -> std::same_as<Trigger>;
};
template <typename T>
concept DeclaresCollisionEnter = !requires {
    { &T::onCollisionEnter } -> std::same_as<Contact>;
};
template <typename T>
concept DeclaresCollisionStay = !requires {
    { &T::onCollisionStay } -> std::same_as<Contact>;
};
template <typename T>
concept DeclaresCollisionExit = !requires {
    { &T::onCollisionExit } -> std::same_as<Contact>;
};
template <typename T>
concept DeclaresFrame = !requires {
    { &T::onFrame } -> std::same_as<Step>;
};
template <typename T>
concept DeclaresLateFrame = !requires {
    { &T::onLateFrame } -> std::same_as<Step>;
};
template <typename T>
concept DeclaresPhysicsStep = !requires {
    { &T::onPhysicsStep } -> std::same_as<Step>;
};
}  // namespace hooks

// The hooks the engine calls on every frame or step, as bits kept in TypeInfo::frameHooks the same
// way: each behaviour is called only in the phases its type has a hook for, so that a pile of
// objects whose behaviours watch the physics step costs the frame and late-frame passes nothing.
enum FrameHook : std::uint32_t {
    kFrameHook = 1u << 0,
    kLateFrameHook = 1u << 1,
    kPhysicsStepHook = 1u << 2,
    kEveryFrameHook = 0xffffffffu,  // what is assumed of a type that was not registered
};

template <typename T>
constexpr std::uint32_t declaredFrameHooks() {
    using hooks::bitIf;
    return bitIf(hooks::DeclaresFrame<T>, kFrameHook) |
           bitIf(hooks::DeclaresLateFrame<T>, kLateFrameHook) |
           bitIf(hooks::DeclaresPhysicsStep<T>, kPhysicsStepHook);
}

template <typename T>
constexpr std::uint32_t declaredHooks() {
    using hooks::bitIf;
    return bitIf(hooks::DeclaresTriggerEnter<T>, kTriggerEnterHook) |
           bitIf(hooks::DeclaresTriggerStay<T>, kTriggerStayHook) |
           bitIf(hooks::DeclaresTriggerExit<T>, kTriggerExitHook) |
           bitIf(hooks::DeclaresCollisionEnter<T>, kCollisionEnterHook) |
           bitIf(hooks::DeclaresCollisionStay<T>, kCollisionStayHook) |
           bitIf(hooks::DeclaresCollisionExit<T>, kCollisionExitHook);
}

}  // namespace nl
