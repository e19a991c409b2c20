#pragma once
#include <algorithm>
#include <cmath>

#include "actors/Player.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Body.h"

namespace nl::test {

// Steers the player as a hand holding the phone would: every frame it tilts the phone toward the
// next target, by as much as the player's speed calls for, and lets it lie flat on arrival.
//
// The default tilt settings make the steering value the tilt angle in radians (sin of the
// reading's axis), and each physics step adds half of it to the velocity against a drag of 1.5 a
// second, so a held value L settles at about 16.7 L units a second.
class Autopilot {
public:
    static constexpr float kCruise = 6.0f;       // units a second
    static constexpr float kSettleGain = 16.7f;  // speed per unit of steering held
    static constexpr float kCorrection = 0.25f;  // steering per unit of speed error

    explicit Autopilot(Engine& engine) : engine_(engine) {}

    // Tilts for this frame toward the target; true when the player is within `reach` of it.
    bool steer(Vec2 target, float reach) {
        Input* input = engine_.system<Input>();
        Player* player = Player::ins.get();
        Body* body = player ? player->playerRb.get() : nullptr;
        if (!input || !body) return false;
        Vec2 to = target - player->transform().position().xy();
        float distance = to.length();
        if (distance <= reach) {
            lieFlat();
            return true;
        }
        Vec2 wanted = to.normalized() * std::min(kCruise, 2.0f * distance);
        Vec2 v = body->velocity();
        float lx = std::clamp(wanted.x / kSettleGain + (wanted.x - v.x) * kCorrection, -1.0f, 1.0f);
        float ly = std::clamp(wanted.y / kSettleGain + (wanted.y - v.y) * kCorrection, -1.0f, 1.0f);
        tilt(std::sin(lx), std::sin(ly));
        return false;
    }
    void lieFlat() { tilt(0, 0); }

private:
    void tilt(float x, float y) {
        if (Input* input = engine_.system<Input>())
            input->setAcceleration({x, y, -std::sqrt(std::max(0.0f, 1 - x * x - y * y))});
    }
    Engine& engine_;
};

}  // namespace nl::test
