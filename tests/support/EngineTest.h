#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace nl::test {

// A test that runs an engine of its own, frame by frame. The fixture makes `engine` in its
// SetUp; TearDown ends it before the fixture's other members go.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void TearDown() override { engine.reset(); }

    void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i)
            engine->runFrame(dt);
    }
    // Frames of exactly one physics step each.
    void steps(int n) { frames(n, Time::kPhysicsStep); }
    void frame() { engine->runFrame(kFrame); }
    // Frames until the condition holds, asked before each; false if it did not within the time.
    bool runUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }

    std::unique_ptr<Engine> engine;
};

}  // namespace nl::test
