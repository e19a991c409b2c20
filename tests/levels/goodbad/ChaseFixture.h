#pragma once
#include <functional>
#include <string>
#include <vector>

#include "actors/Dreamer.h"
#include "autoplay/ChasePlan.h"
#include "autoplay/PilotHand.h"
#include "game/GameTest.h"
#include "levels/goodbad/CandyJarHand.h"
#include "levels/goodbad/GoodBadHousePictures.h"
#include "levels/goodbad/GoodBad_CandyJarLevelManager.h"
#include "platform/input/Input.h"
#include "platform/ui/UIButton.h"

namespace nl::test {

// The candy jar chase as authored, opened on its own. The checkpoint index lives for the whole
// program, so every test starts and ends without one.
class ChaseTest : public GameTest {
protected:
    void SetUp() override {
        GoodBad_CandyJarLevelManager::checkpointIndex = -1;
        GoodBadHousePictures::prepareScreen();
        GameTest::SetUp();
        GameManager::ins->playTransition = false;  // as from the bedroom's level select
    }
    void TearDown() override {
        GameTest::TearDown();
        GoodBad_CandyJarLevelManager::checkpointIndex = -1;
    }
    std::string contentDir() const override { return NL_CONTENT_DIR; }
    std::string firstScene() const override { return "3_CandyChase"; }

    void frame() { engine->runFrame(1.0f / 60.0f); }
    bool runUntil(const std::function<bool()>& done, float s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }
    void spawned() {
        frame();  // the player's first frame holds the world until its spawn lets it go
        // Opened on its own, the scene still glides in (from no picture) before the spawn.
        ASSERT_TRUE(runUntil(
            [] {
                return Player::ins && Player::ins->playerRb->simulated() &&
                       Player::ins->PlayerAnimator->currentState() == "Idle";
            },
            5));
    }
    GameManager& gm() const { return *GameManager::ins; }
    GoodBad_CandyJarLevelManager& manager() const {
        return *GoodBad_CandyJarLevelManager::Current();
    }
    CandyJarHand& hand() const { return *engine->find("Hand")->getComponent<CandyJarHand>(); }
    GameObject& girl() const { return *engine->find("Girl"); }
    float tipX() const { return engine->find("Hand/Fingertip")->transform().position().x; }
    Vec2 at(const std::string& path) const {
        GameObject* o = engine->find(path);
        return o ? o->transform().position().xy() : Vec2{};
    }
    Vec2 playerAt() const { return Player::ins->transform().position().xy(); }
    void putPlayer(Vec2 p) {
        Player::ins->transform().setPosition(Vec3(p));
        Player::ins->playerRb->setVelocity({0, 0});
    }
    void click(const std::string& path) {
        GameObject* o = engine->find(path);
        ASSERT_NE(o, nullptr) << path;
        o->getComponent<UIButton>()->click();
    }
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
