#pragma once
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "actors/Dreamer.h"
#include "game/Autopilot.h"
#include "game/GameTest.h"
#include "levels/pressure/BottomPlaneBehavior.h"
#include "levels/pressure/DroppingBoxBehavior.h"
#include "levels/pressure/HealthyCycleLevelManager.h"
#include "levels/pressure/PlayerToDreamerHead.h"
#include "levels/pressure/PressureLvl3Dreamer.h"
#include "levels/pressure/TransitToPlaneControl.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/UIText.h"
#include "tilt/TiltSensitivityUI.h"

namespace nl::test {

// Holds the plank level as a steady hand would: every frame it looks at the plank's turn and at
// the boxes lying on it, and tilts the phone by as much torque as cancels their weight and brings
// the plank back level (a critically damped spring about the pivot).
class PlankPilot {
public:
    static constexpr float kNaturalRate = 4.5f;  // radians a second

    explicit PlankPilot(Engine& engine) : engine_(engine) {}

    void steer() {
        auto* plank = engine_.findObjectOfType<BottomPlaneBehavior>();
        GameObject* pivotObject = engine_.find("Balance/RotateCenter");
        Body* rb = plank ? plank->rb.get() : nullptr;
        if (!rb || !pivotObject || plank->TorqueMultiplier == 0) return tilt(0);
        Vec2 pivot = pivotObject->transform().position().xy();
        float g = -engine_.system<PhysicsWorld>()->gravity().y;
        auto weightTorque = [&](const Body& b) {
            return -(b.worldCenterOfMass().x - pivot.x) * b.mass() * g * b.gravityScale();
        };
        float load = weightTorque(*rb);
        for (DroppingBoxBehavior* box : engine_.findObjectsOfType<DroppingBoxBehavior>()) {
            Body* body = box->getComponent<Body>();
            Vec2 at = box->transform().position().xy();
            if (body && box->OnFloor && at.y > pivot.y && std::fabs(at.x - pivot.x) < 4)
                load += weightTorque(*body);
        }
        float inertia = rb->mass() * (49.0f / 12 + 0.09f) + 8;  // the plank and a few boxes
        float kp = inertia * kNaturalRate * kNaturalRate;
        float kd = 2 * inertia * kNaturalRate;
        float theta = rb->rotation() * Quat::kDegToRad;
        float omega = rb->angularVelocity() * Quat::kDegToRad;
        float wanted = -load - kp * theta - kd * omega;
        tilt(std::clamp(wanted / plank->TorqueMultiplier, -1.0f, 1.0f));
    }
    // The phone rolled so that the plank's steering value is `value`.
    void tilt(float value) {
        TiltSensitivityUI* ui = TiltSensitivityUI::Ins();
        float s = ui ? ui->data.Sensitivity : 1.5707964f;
        float x = std::sin(value * 3.1415927f / (2 * s));
        if (Input* input = engine_.system<Input>())
            input->setAcceleration({x, 0, -std::sqrt(std::max(0.0f, 1 - x * x))});
    }

private:
    Engine& engine_;
};

// The balance level from content, opened on its own (it places the persistent objects itself).
class BalanceLevel : public GameTest {
protected:
    void SetUp() override {
        HealthyCycleLevelManager::waveIndex = 0;
        GameTest::SetUp();
    }
    void TearDown() override {
        GameTest::TearDown();
        HealthyCycleLevelManager::waveIndex = 0;
    }
    std::string contentDir() const override { return NL_CONTENT_DIR; }
    std::string firstScene() const override { return "P3_Balance"; }

    void frame() { engine->runFrame(1.0f / 60.0f); }
    bool runUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }
    void run(float seconds) {
        runUntil([] { return false; }, seconds);
    }

    HealthyCycleLevelManager& manager() const { return *HealthyCycleLevelManager::Instance(); }
    GameManager& gm() const { return *GameManager::ins; }
    GameObject* plank() const { return engine->find("Balance/BottomPlane"); }
    Body* plankBody() const {
        GameObject* p = plank();
        return p ? p->getComponent<Body>() : nullptr;
    }
    TransitToPlaneControl& touchZone() const {
        return *engine->findObjectOfType<TransitToPlaneControl>();
    }
    Vec2 at(const std::string& path) const {
        GameObject* o = engine->find(path);
        return o ? o->transform().position().xy() : Vec2{};
    }
    Vec2 playerAt() const {
        return Player::ins ? Player::ins->transform().position().xy() : Vec2{};
    }
    // The text of a canvas element while it is shown; "" while it is hidden.
    std::string shownText(const std::string& path) const {
        GameObject* o = engine->find(path);
        UIText* t = o ? o->getComponent<UIText>() : nullptr;
        return t ? t->text : std::string();
    }
    bool shown(const std::string& path) const { return engine->find(path) != nullptr; }
    bool gameOver() const { return gm().gameState == GameManager::GameState::GAMEOVER; }

    // The spawn lets the world go; the player flies into the dreamer's touch zone.
    void flyToTheDreamer() {
        ASSERT_TRUE(runUntil([] { return Player::ins && Player::ins->playerRb->simulated(); }, 4));
        Autopilot pilot(*engine);
        Vec2 zone = at("Dreamer/TouchZone");
        ASSERT_TRUE(runUntil(
            [&] {
                if (touchZone().entered) return true;
                pilot.steer(zone, 0.1f);
                return false;
            },
            20));
        pilot.lieFlat();
    }
    // From the touch to the moment the plank is the player's.
    void waitForThePlank() {
        ASSERT_TRUE(runUntil([&] { return manager().PlaneControl(); }, 8));
        frame();  // the counters show the new wave
    }
    void enterTheLevel() {
        flyToTheDreamer();
        waitForThePlank();
    }
    // Runs while the pilot holds the plank, until the condition holds.
    bool balanceUntil(const std::function<bool()>& done, float seconds) {
        PlankPilot pilot(*engine);
        return runUntil(
            [&] {
                if (done()) return true;
                pilot.steer();
                return false;
            },
            seconds);
    }
};

}  // namespace nl::test
