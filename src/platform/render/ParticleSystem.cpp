/*
 * Simulates particles on the CPU and turns each live one into a quad facing the camera. play
 * starts the clock, advance ages and moves the particles and then emits from bursts and the steady
 * rate, and collect draws what is alive. All emission ends in emitOne, which draws its random
 * numbers from the system's own generator, so that generator has to be seeded before the first
 * particle. Stopping ends emission only; advance goes on moving what is left.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/CameraView.h"
#include "platform/render/DrawList.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/SpriteAtlas.h"

namespace nl {

NL_COMPONENT(ParticleSystem);

void ParticleSystem::describe(Describe<ParticleSystem>& d) {
    d.inherit<Renderable>();
    NL_FIELDS(d, duration, looping, playOnCreate, startLifetime, startLifetimeVariation, startSpeed,
              startSpeedVariation, startSize, startSizeVariation, startColor, colorOverLifetime,
              sizeOverLifetime, gravityScale, emissionRate, bursts, direction, spread, radius,
              maxParticles, worldSpace, sprite, seed);
    d.op("Play", &ParticleSystem::play);
    d.op("Clear", &ParticleSystem::clear);
    d.op("Emit", &ParticleSystem::emit);
}

// An excessive maxParticles is only reported here and keeps its value; the limit itself is applied
// by the clamps in emit and emitOne.
void ParticleSystem::onCreate() {
    if (maxParticles > kMaxParticles)
        Log::warning(object().path() + ": ParticleSystem.maxParticles " +
                     std::to_string(maxParticles) + " is more than a system may hold; it holds " +
                     std::to_string(kMaxParticles));
    if (playOnCreate) play();
}

void ParticleSystem::play() {
    if (!seeded_) {
        // Seeded from the object's path, not the run's generator: a system then looks the same
        // every time its scene is entered, and a run still repeats exactly.
        rng_.reseed(seed != 0
                        ? static_cast<std::uint64_t>(static_cast<unsigned>(seed))
                        : static_cast<std::uint64_t>(std::hash<std::string>{}(object().path())));
        seeded_ = true;
    }
    // Playing an already playing system changes nothing, so a repeated call does not restart the
    // cycle or fire its bursts again.
    if (playing_) return;
    playing_ = true;
    time_ = 0;
    emitCarry_ = 0;
    burstDone_.assign(bursts.size(), false);
}

void ParticleSystem::stop(bool clearParticles) {
    playing_ = false;
    if (clearParticles) particles_.clear();
}

// A system that does not loop can outlive its emission, so live particles count first.
bool ParticleSystem::isAlive() const {
    if (!particles_.empty()) return true;
    return playing_ && (looping || time_ < duration);
}

// The variation is a share of the value: 5 with 0.2 gives 4 to 6. Without variation no random
// number is drawn, so turning one on shifts the numbers that follow.
float ParticleSystem::vary(float value, float variation) {
    if (variation <= 0) return value;
    return value * (1 + rng_.range(-variation, variation));
}

void ParticleSystem::emit(int count) {
    // Emitting before the first play still needs a seed; play sets it and stop leaves the system
    // not playing.
    if (!seeded_) {
        play();
        stop();
    }
    // Only as many as there is room for: a burst of millions costs no more than a full system.
    int room = std::clamp(maxParticles, 0, kMaxParticles) - static_cast<int>(particles_.size());
    // A negative count or room, as when maxParticles was lowered below the live count, makes the
    // loop run zero times.
    for (int i = 0; i < std::min(count, room); ++i)
        emitOne();
}

void ParticleSystem::emitOne() {
    if (static_cast<int>(particles_.size()) >= std::clamp(maxParticles, 0, kMaxParticles)) return;
    auto unit = [this] { return rng_.range(-1.0f, 1.0f); };
    float a = (direction + unit() * spread) * Quat::kDegToRad;
    // The square root spreads starts evenly over the disc's area; a plain uniform radius would
    // crowd them at the centre.
    float ra = unit() * 3.14159265f, rr = radius * std::sqrt(std::fabs(unit()));
    Particle p;
    Vec3 local{std::cos(ra) * rr, std::sin(ra) * rr, 0};
    Vec3 dir{std::cos(a), std::sin(a), 0};
    float speed = vary(startSpeed, startSpeedVariation);
    // In world space the transform is applied once, at birth, so particles stay behind when the
    // object moves. Otherwise they are stored in local space and collect applies the transform at
    // each draw.
    if (worldSpace) {
        p.position = transform().toWorld(local);
        p.velocity = transform().rotation().rotate(dir) * speed;
    } else {
        p.position = local;
        p.velocity = dir * speed;
    }
    // The lower bound keeps the division of age by lifetime in collect away from zero.
    p.lifetime = std::max(0.001f, vary(startLifetime, startLifetimeVariation));
    p.size = std::max(0.0f, vary(startSize, startSizeVariation));
    particles_.push_back(p);
}

void ParticleSystem::advance(float dt) {
    if (dt <= 0) return;
    Vec3 gravity{0, -9.81f * gravityScale, 0};
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // The dead go before anything is emitted, so their places are free for this step's new
    // particles, which first age and move in the next step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    float cycle = std::max(0.001f, duration);
    time_ += dt;
    // Bursts still pending in the finished cycle fire before the flags are reset. With a cycle of
    // 5, time 4.9 and a step of 0.3, the leftovers fire, time becomes 0.2, and bursts set at 0.2
    // or earlier then fire for the new cycle.
    while (looping && time_ >= cycle) {  // a new cycle: its bursts fire again
        for (std::size_t i = 0; i < bursts.size(); ++i)
            if (!burstDone_[i]) emit(bursts[i].count);
        time_ -= cycle;
        burstDone_.assign(bursts.size(), false);
    }
    // Without looping, time can run past the cycle; the cap keeps bursts set later than its end
    // from firing.
    float emitting = std::min(time_, cycle);
    for (std::size_t i = 0; i < bursts.size(); ++i)
        if (!burstDone_[i] && bursts[i].time <= emitting) {
            burstDone_[i] = true;
            emit(bursts[i].count);
        }
    if (time_ <= cycle || looping) {
        // The fraction of a particle is carried between steps: a rate of 10 at 0.016 s adds 0.16,
        // so the seventh step reaches 1.12, emits one and keeps 0.12. The cap bounds what a huge
        // rate or step can ask for.
        emitCarry_ = std::min(emitCarry_ + emissionRate * dt, static_cast<float>(kMaxParticles));
        int n = static_cast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(n);
        emit(n);
    }
    if (!looping && time_ >= cycle) playing_ = false;
}

Color ParticleSystem::colorAt(float t) const {
    if (colorOverLifetime.empty()) return startColor;
    if (colorOverLifetime.size() == 1) t = 0;
    // With three keys and t = 0.75, f is 1.5: halfway between keys 1 and 2. At t = 1 both indices
    // land on the last key.
    float f = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(colorOverLifetime.size() - 1);
    auto i = std::min(static_cast<std::size_t>(f), colorOverLifetime.size() - 1);
    std::size_t j = std::min(i + 1, colorOverLifetime.size() - 1);
    Color c = Color::lerp(colorOverLifetime[i], colorOverLifetime[j], f - static_cast<float>(i));
    return {startColor.r * c.r, startColor.g * c.g, startColor.b * c.b, startColor.a * c.a};
}

float ParticleSystem::sizeAt(float t) const {
    if (sizeOverLifetime.empty()) return 1;
    if (sizeOverLifetime.size() == 1) return sizeOverLifetime[0];
    float f = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(sizeOverLifetime.size() - 1);
    // Stopping at the last key but one keeps i + 1 inside the list; at t = 1 with two keys, i is 0
    // and k is 1, which gives the last key exactly.
    auto i = std::min(static_cast<std::size_t>(f), sizeOverLifetime.size() - 2);
    float k = f - static_cast<float>(i);
    return sizeOverLifetime[i] + (sizeOverLifetime[i + 1] - sizeOverLifetime[i]) * k;
}

void ParticleSystem::collect(DrawList& list, const CameraView& view) {
    if (particles_.empty()) return;
    const SpriteFrame& f =
        sprite.empty() ? SpriteAtlas::shared().dot() : SpriteAtlas::shared().resolve(sprite);
    // Corners are built along the camera's own right and up axes, so the quads face the view
    // however it is turned.
    Vec3 right = view.rotation.rotate({1, 0, 0}), up = view.rotation.rotate({0, 1, 0});
    QuadVertex* out = list.add(&GraphicsDevice::get().atlasTexture(f.page), sortKey(view),
                               static_cast<std::uint32_t>(particles_.size()));
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        const Particle& p = particles_[i];
        float t = p.age / p.lifetime;
        float half = p.size * sizeAt(t) / 2;
        Vec3 c = worldSpace ? p.position : transform().toWorld(p.position);
        // Only the part of the sprite the atlas kept, where it lies in the whole picture.
        Vec3 x0 = right * (half * (2 * f.drawnLow.x - 1)),
             x1 = right * (half * (2 * f.drawnHigh.x - 1));
        // The kept part is given as fractions of the whole picture, mapped from 0..1 to
        // -half..half: a low edge of 0.25 lies at -0.5 × half, so a trimmed sprite keeps its place
        // and scale.
        Vec3 y0 = up * (half * (2 * f.drawnLow.y - 1)), y1 = up * (half * (2 * f.drawnHigh.y - 1));
        const Vec3 corners[4] = {c + x0 + y0, c + x1 + y0, c + x1 + y1, c + x0 + y1};
        DrawList::quad(out + i * 4, corners, f.u0, f.v1, f.u1, f.v0, colorAt(t));
    }
}

}  // namespace nl
