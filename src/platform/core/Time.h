#pragma once
#include <cstdint>

namespace nl {

// The engine's clocks. Scaled time stands still at a time scale of 0; real time always runs.
class Time {
public:
    static constexpr float kPhysicsStep = 0.02f;
    static constexpr float kLongestFrame = 1.0f / 3.0f;  // a long frame counts as at most this much

    // The frame's scaled duration; inside physics-step hooks, the step's duration.
    float frameTime() const { return inPhysicsStep_ ? kPhysicsStep : frameTime_; }
    float realFrameTime() const { return realFrameTime_; }
    float physicsStep() const { return kPhysicsStep; }
    double time() const { return time_; }
    double realTime() const { return realTime_; }
    double physicsTime() const { return physicsTime_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    std::uint64_t frameCount() const { return frameCount_; }
    bool inPhysicsStep() const { return inPhysicsStep_; }

private:
    friend class Engine;
    float frameTime_ = 0, realFrameTime_ = 0;
    double time_ = 0, realTime_ = 0, physicsTime_ = 0;
    float timeScale_ = 1;
    double accumulator_ = 0;
    std::uint64_t frameCount_ = 0;
    bool inPhysicsStep_ = false;
};

}  // namespace nl
