#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace nl {

class Engine;

// A service of the engine that runs at fixed points of the frame (physics, animation, drawing,
// sound). Systems register a factory with NL_SYSTEM; every engine makes one of each, in order of
// priority.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void attach(Engine& engine) { engine_ = &engine; }
    virtual void fixedStep(float /*dt*/) {}   // after the physics-step hooks of each fixed step
    virtual void update(float /*dt*/) {}      // after routines and delayed calls
    virtual void lateUpdate(float /*dt*/) {}  // after the late-frame hooks
    virtual void endOfFrame() {}              // after destruction and scene loads
    virtual void sceneUnloading() {}
    virtual void sceneLoaded() {}

    Engine& engine() const { return *engine_; }

    using Factory = std::function<std::unique_ptr<EngineSystem>()>;
    struct Entry {
        int priority;
        Factory make;
    };
    static bool registerFactory(int priority, Factory make);
    static std::vector<Entry>& factories();

private:
    Engine* engine_ = nullptr;
};

}  // namespace nl

#define NL_SYSTEM(Type, priority)                                                             \
    [[maybe_unused]] static const bool nlSystem_##Type = ::nl::EngineSystem::registerFactory( \
        priority, [] { return std::unique_ptr<::nl::EngineSystem>(std::make_unique<Type>()); })
