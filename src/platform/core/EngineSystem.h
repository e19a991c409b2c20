#pragma once

namespace nl {

class Engine;

// A service of the engine that runs at fixed points of the frame (physics, animation, drawing,
// sound). Every engine makes one of each, in the order of its list (Engine::Systems).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void attach(Engine& engine) { engine_ = &engine; }
    virtual void physicsStep(float /*dt*/) {}  // after the physics-step hooks of each step
    virtual void frame(float /*dt*/) {}        // after routines and delayed calls
    virtual void lateFrame(float /*dt*/) {}    // after the late-frame hooks
    virtual void endOfFrame() {}               // after destruction and scene loads
    virtual void sceneUnloading() {}
    virtual void sceneLoaded() {}

    Engine& engine() const { return *engine_; }

private:
    Engine* engine_ = nullptr;
};

}  // namespace nl
