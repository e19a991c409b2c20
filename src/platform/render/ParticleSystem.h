#pragma once
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Random.h"
#include "platform/render/Particle.h"
#include "platform/render/ParticleBurst.h"
#include "platform/render/Renderable.h"

namespace nl {

// Emits particles from its object: bursts at set times of each cycle and a continuous rate, in a
// cone around `direction` (degrees; 90 is up, a `spread` of 180 is every way) from a circle of
// `radius`. Each particle lives `startLifetime` seconds, starts at `startSpeed` and `startSize`
// (each varied by up to the `...Variation` share), falls with `gravityScale` × 9.81, and takes
// its colour and size from the lists over its life (evenly spaced keys, multiplying the start
// values). Runs in scaled time.
class ParticleSystem : public Renderable {
public:
    float duration = 5;
    bool looping = true;
    bool playOnCreate = true;
    float startLifetime = 1;
    float startLifetimeVariation = 0;
    float startSpeed = 5;
    float startSpeedVariation = 0;
    float startSize = 0.3f;
    float startSizeVariation = 0;
    Color startColor;
    std::vector<Color> colorOverLifetime;
    std::vector<float> sizeOverLifetime;
    float gravityScale = 0;
    float emissionRate = 10;
    std::vector<ParticleBurst> bursts;
    float direction = 90;
    float spread = 25;
    float radius = 0;
    int maxParticles = 1000;  // at most kMaxParticles
    static constexpr int kMaxParticles = 10000;
    bool worldSpace = true;
    std::string sprite;  // empty: a soft round dot
    int seed = 0;        // 0: one drawn from the run's generator, so a replay repeats it

    static void describe(Describe<ParticleSystem>& d);
    void onCreate() override;
    void collect(DrawList& list, const CameraView& view) override;
    bool animated() const override { return true; }
    void advance(float dt) override;

    void play();
    // Stops emitting; the particles alive finish their lives unless `clearParticles`.
    void stop(bool clearParticles = false);
    void clear() { particles_.clear(); }
    void emit(int count);
    void setStartSize(float size) { startSize = size; }

    bool isPlaying() const { return playing_; }
    // Particles are alive, or the system will still emit some.
    bool isAlive() const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

private:
    void emitOne();
    float vary(float value, float variation);
    Color colorAt(float t) const;
    float sizeAt(float t) const;

    std::vector<Particle> particles_;
    std::vector<bool> burstDone_;
    // Its own stream, seeded once from the run's: particles drawn for the screen do not shift the
    // numbers the game draws after them.
    Random rng_;
    float time_ = 0;
    float emitCarry_ = 0;
    bool playing_ = false;
    bool seeded_ = false;
};

}  // namespace nl
