#pragma once

namespace nl {

class Engine;

// A service of the engine that runs at fixed points of the frame (physics, animation, drawing,
// sound). Every engine makes one of each, in the order of its list (Engine::Systems).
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

private:
    Engine* engine_ = nullptr;
};

}  // namespace nl
