#pragma once
#include <functional>
#include <string>
#include <vector>

#include "actors/Dreamer.h"
#include "autoplay/ChasePlan.h"
#include "autoplay/PilotHand.h"
#include "levels/goodbad/CandyJarHand.h"
#include "levels/goodbad/GoodBadDreamFixture.h"
#include "levels/goodbad/GoodBad_CandyJarLevelManager.h"
#include "platform/input/Input.h"
#include "platform/ui/UIButton.h"

namespace nl::test {

// The candy jar chase as authored, opened on its own. The checkpoint index lives for the whole
// program, so every test starts and ends without one.
class ChaseTest : public GoodBadDreamTest {
protected:
    void SetUp() override {
        GoodBad_CandyJarLevelManager::checkpointIndex = -1;
        GoodBadDreamTest::SetUp();
    }
    void TearDown() override {
        GameTest::TearDown();
        GoodBad_CandyJarLevelManager::checkpointIndex = -1;
    }
    std::string firstScene() const override { return "3_CandyChase"; }

    GoodBad_CandyJarLevelManager& manager() const {
        return *GoodBad_CandyJarLevelManager::Current();
    }
    CandyJarHand& hand() const { return *engine->find("Hand")->getComponent<CandyJarHand>(); }
    SceneObject& girl() const { return *engine->find("Girl"); }
    float tipX() const { return engine->find("Hand/Fingertip")->transform().position().x; }
    std::string handState() const {
        return std::string(engine->find("Hand/Art")->getComponent<Animator>()->currentState());
    }

    // The autoplay pilot's way through the chase; the player keeps up with `pace` (units a
    // second, from where it started) at most, lying flat while ahead of it. Stops when `done`
    // holds.
    bool chase(float pace, const std::function<bool()>& done, float s = 60) {
        PilotHand pilot(*engine, *engine->system<Input>());
        ChasePlan plan;
        float startX = playerAt().x, t = 0;
        bool ok = runUntil(
            [&] {
                if (done()) return true;
                t += 1.0f / 60.0f;
                if (playerAt().x > startX + pace * t) return pilot.lieFlat(), false;
                plan.frame(pilot);
                return false;
            },
            s);
        pilot.lieFlat();
        return ok;
    }
    static constexpr float kSteady = 100;  // no holding back
};

}  // namespace nl::test
