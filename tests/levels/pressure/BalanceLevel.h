#pragma once
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "actors/Dreamer.h"
#include "autoplay/BalancePlan.h"
#include "autoplay/PilotHand.h"
#include "levels/pressure/BottomPlaneBehavior.h"
#include "levels/pressure/DroppingBoxBehavior.h"
#include "levels/pressure/FreshBalanceWave.h"
#include "levels/pressure/HealthyCycleLevelManager.h"
#include "levels/pressure/PlayerToDreamerHead.h"
#include "levels/pressure/PressureLvl3Dreamer.h"
#include "levels/pressure/TransitToPlaneControl.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/UIText.h"
#include "support/PlayTest.h"
#include "tilt/TiltSensitivityUI.h"

namespace nl::test {

// The autoplay pilot's hold on the plank, for the level's own tests.
class PlankPilot {
public:
    explicit PlankPilot(Engine& engine) : hand_(engine, *engine.system<Input>()) {}

    void steer() { BalancePlan::holdThePlank(hand_); }
    // The phone rolled so that the plank's steering value is `value`.
    void tilt(float value) { hand_.roll(value); }

private:
    PilotHand hand_;
};

// The balance level from content, opened on its own (it places the persistent objects itself).
class BalanceLevel : public PlayTest {
protected:
    std::string firstScene() const override { return "P3_Balance"; }

    void run(float seconds) {
        runUntil([] { return false; }, seconds);
    }

    HealthyCycleLevelManager& manager() const { return *HealthyCycleLevelManager::Instance(); }
    SceneObject* plank() const { return engine->find("Balance/BottomPlane"); }
    Body* plankBody() const {
        SceneObject* p = plank();
        return p ? p->getComponent<Body>() : nullptr;
    }
    TransitToPlaneControl& touchZone() const {
        return *engine->findComponent<TransitToPlaneControl>();
    }
    // The text of a canvas element while it is shown; "" while it is hidden.
    std::string shownText(const std::string& path) const {
        SceneObject* o = engine->find(path);
        UIText* t = o ? o->getComponent<UIText>() : nullptr;
        return t ? t->text : std::string();
    }
    bool shown(const std::string& path) const { return engine->find(path) != nullptr; }
    bool gameOver() const { return gm().gameState == GameManager::GameState::GAMEOVER; }

    // The spawn lets the world go; the player flies into the dreamer's touch zone.
    void flyToTheDreamer() {
        ASSERT_TRUE(runUntil(playerMayMove, 4));
        PilotHand pilot(*engine);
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

private:
    FreshBalanceWave wave_;
};

}  // namespace nl::test
