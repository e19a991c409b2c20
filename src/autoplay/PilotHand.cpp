/*
 * Turns a target point, a button or a key into readings on the engine's input. A touch or key
 * stays down until the next `beginFrame`, which must therefore run before the plan in each frame;
 * until then a second tap or press is refused.
 */
#include "autoplay/PilotHand.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "actors/Player.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Body.h"
#include "platform/ui/UISystem.h"
#include "tilt/TiltSensitivityUI.h"

namespace nl {

PilotHand::PilotHand(Engine& engine) : PilotHand(engine, *engine.system<Input>()) {}

void PilotHand::beginFrame() {
    if (keyDown_ != Key::Unknown) input_.releaseKey(keyDown_);
    keyDown_ = Key::Unknown;
    if (!fingerDown_) return;
    input_.endTouch(kFinger, fingerAt_);
    fingerDown_ = false;
}

void PilotHand::press(Key key) {
    // `keyDown_` remembers one key, so a second press would leave the first one never released.
    if (keyDown_ != Key::Unknown) return;
    input_.pressKey(key);
    keyDown_ = key;
}

bool PilotHand::steer(Vec2 target, float reach, float cruise, float approach) {
    Player* player = Player::ins.get();
    Body* body = player ? player->playerRb.get() : nullptr;
    if (!body) return false;
    Vec2 to = target - player->transform().position().xy();
    float distance = to.length();
    // With a reach of 0 this still catches a distance of 0, which has no direction to normalize.
    if (distance <= reach) {
        lieFlat();
        return true;
    }
    // By default the speed asked for is 6 beyond 3 units and falls with distance inside that: 2 at
    // 1 unit.
    Vec2 wanted = to.normalized() * std::min(cruise, approach * distance);
    Vec2 v = body->velocity();
    // The first term holds the wanted speed, the second corrects the error. From rest toward 6
    // they give 0.36 + 1.5, clamped to 1; once at 6 only 0.36 is left.
    float lx = std::clamp(wanted.x / kSettleGain + (wanted.x - v.x) * kCorrection, -1.0f, 1.0f);
    float ly = std::clamp(wanted.y / kSettleGain + (wanted.y - v.y) * kCorrection, -1.0f, 1.0f);
    tilt(std::sin(lx), std::sin(ly));
    return false;
}

bool PilotHand::tap(const std::string& path) {
    SceneObject* o = engine_.find(path);
    auto* ui = engine_.system<UISystem>();
    UIRect rect;
    if (!o || !ui || fingerDown_ || !ui->screenRect(*o, rect)) return false;
    fingerAt_ = rect.center();
    input_.beginTouch(kFinger, fingerAt_);
    fingerDown_ = true;
    return true;
}

Player* PilotHand::freePlayer() {
    Player* player = Player::ins.get();
    return player && player->playerRb && player->playerRb->simulated() ? player : nullptr;
}

void PilotHand::roll(float value) {
    TiltSensitivityUI* ui = TiltSensitivityUI::Ins();
    float s = ui ? ui->data.Sensitivity : std::numbers::pi_v<float> / 2;
    // Without the settings UI the angle equals `value`; a sensitivity of pi/4 doubles it.
    tilt(std::sin(value * std::numbers::pi_v<float> / (2 * s)), 0);
}

void PilotHand::tilt(float x, float y) {
    // z completes a unit vector. Two axes at full steering read 0.84 each, whose squares sum to
    // 1.42, so the max keeps the root from a negative number.
    input_.setAcceleration({x, y, -std::sqrt(std::max(0.0f, 1 - x * x - y * y))});
}

}  // namespace nl
