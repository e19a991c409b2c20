/*
 * Opens the hands cave as a test's first scene and lets tests read its state, empty it of enemies
 * or have the autoplay pilot play it, with one plan kept for the whole test so that each call goes
 * on where the last one stopped.
 */
#pragma once
#include <algorithm>
#include <functional>
#include <string>

#include "actors/Dreamer.h"
#include "autoplay/CavePlan.h"
#include "autoplay/PilotHand.h"
#include "levels/goodbad/GoodBadDreamFixture.h"
#include "levels/goodbad/GoodBadLevelManager.h"
#include "platform/input/Input.h"
#include "platform/physics/BodyType.h"
#include "platform/ui/UIText.h"

namespace nl::test {

// The hands cave as authored, opened on its own.
class CaveTest : public GoodBadDreamTest {
protected:
    std::string firstScene() const override { return "2_HandsCave"; }

    GoodBadLevelManager& manager() const { return *GoodBadLevelManager::instance; }
    // A hand holds the player by making their body static, so the body type alone tells.
    bool held() const { return Player::ins->playerRb->type() == BodyType::Static; }
    void clearEnemies() {
        for (SceneObject* enemy : engine->findAllWithTag("Enemy"))
            engine->destroy(*enemy);
    }
    int count(const std::vector<std::string>& sounds, const std::string& name) const {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
    }
    std::string counterText() const {
        SceneObject* o = engine->find("CaveCanvas/Counter/Count");
        return o ? o->getComponent<UIText>()->text : "";
    }
    // Frames played by the autoplay pilot's plan for the cave until the condition holds.
    bool pilotUntil(const std::function<bool()>& done, float s) {
        PilotHand hand(*engine, *engine->system<Input>());
        bool ok = runUntil(
            [&] {
                // Asked before the plan acts, so the pilot does nothing more once the condition
                // holds.
                if (done()) return true;
                cave.frame(hand);
                return false;
            },
            s);
        // Levels the tilt whether or not the condition was met, so no steering carries over into
        // what follows.
        hand.lieFlat();
        return ok;
    }

    CavePlan cave;
};

}  // namespace nl::test
