/*
 * Runs an engine in frames of 0.02 seconds, without drawing, and checks how many particles live,
 * where they are and whether the system counts as alive. Tests get a restarted system from the
 * fixture, some change it further, then they advance time or emit by hand.
 */
#include "platform/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"

namespace nl::test {
namespace {

class Particles : public ::testing::Test {
protected:
    ParticleSystem& system(bool looping, float rate, int burst) {
        SceneObject& o = engine.createObject("Effect");
        auto& ps = o.addComponent<ParticleSystem>();  // plays on creation
        ps.looping = looping;
        ps.duration = 1;
        ps.emissionRate = rate;
        ps.startLifetime = 0.5f;
        if (burst > 0) ps.bursts = {{0, burst}};
        // It has been playing since before these settings were made; clearing and restarting
        // begins the cycle with them, a burst at time 0 included.
        ps.stop(true);
        ps.play();
        return ps;
    }
    void seconds(float s) {
        // Half a frame is added so that rounding in the product cannot lose one: 0.6 s is 30
        // frames.
        for (int i = 0; i < int(s * 50 + 0.5f); ++i)
            engine.runFrame(0.02f);
    }
    Engine engine;
};

TEST_F(Particles, ABurstLivesItsLifetimeAndThenTheSystemIsNoLongerAlive) {
    auto& ps = system(false, 0, 25);
    engine.runFrame(0.02f);
    EXPECT_EQ(ps.particleCount(), 25);
    EXPECT_TRUE(ps.isAlive());
    seconds(0.6f);  // past the particles' lifetime, inside the system's duration
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.isAlive()) << "it still emits until its duration is over";
    seconds(0.6f);
    EXPECT_FALSE(ps.isAlive());
    EXPECT_FALSE(ps.isPlaying());
}

TEST_F(Particles, ALoopingSystemStaysAliveAndBurstsEachCycle) {
    auto& ps = system(true, 0, 10);
    int bursts = 0, last = 0;
    for (int i = 0; i < 175; ++i) {  // 3.5 s
        engine.runFrame(0.02f);
        // Particles live half a second and a cycle lasts one, so the count is back at 0 before the
        // next burst, which then shows as a rise.
        if (ps.particleCount() > last) ++bursts;
        last = ps.particleCount();
        EXPECT_TRUE(ps.isAlive());
    }
    EXPECT_EQ(bursts, 4);  // at 0, 1, 2 and 3 seconds
}

TEST_F(Particles, ContinuousEmissionKeepsItsRate) {
    auto& ps = system(true, 40, 0);
    // Outlasts the two seconds, so none dies and the count is 40 x 2.
    ps.startLifetime = 10;
    seconds(2);
    EXPECT_NEAR(ps.particleCount(), 80, 2);
}

TEST_F(Particles, StoppingLetsParticlesFinishAndClearingRemovesThem) {
    auto& ps = system(true, 100, 0);
    seconds(0.2f);
    ASSERT_GT(ps.particleCount(), 0);
    ps.stop();
    EXPECT_TRUE(ps.isAlive());
    seconds(0.6f);
    EXPECT_FALSE(ps.isAlive());
    ps.play();
    seconds(0.2f);
    ps.stop(true);
    // No frame has run since the stop: clearing takes effect at once.
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isAlive());
}

TEST_F(Particles, StartSizeSetByCodeAppliesToNewParticles) {
    auto& ps = system(false, 0, 0);
    ps.setStartSize(0.25f);
    ps.emit(3);
    for (const Particle& p : ps.particles())
        EXPECT_FLOAT_EQ(p.size, 0.25f);
}

TEST_F(Particles, ParticlesMoveAndFallInScaledTime) {
    auto& ps = system(false, 0, 0);
    ps.startSpeed = 2;
    ps.spread = 0;
    ps.direction = 0;  // to the right
    ps.gravityScale = 1;
    ps.emit(1);
    engine.time().setTimeScale(0);
    seconds(0.2f);
    EXPECT_FLOAT_EQ(ps.particles()[0].position.x, 0);
    engine.time().setTimeScale(1);
    seconds(0.2f);
    // Ten frames at speed 2 make 0.4; the ten at scale 0 added nothing.
    EXPECT_NEAR(ps.particles()[0].position.x, 0.4f, 1e-3f);
    EXPECT_LT(ps.particles()[0].position.y, -0.1f);
}

}  // namespace
}  // namespace nl::test
