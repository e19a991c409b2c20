#pragma once
#include <algorithm>
#include <functional>
#include <string>

#include "actors/Dreamer.h"
#include "autoplay/CavePlan.h"
#include "autoplay/PilotHand.h"
#include "game/Autopilot.h"
#include "game/GameTest.h"
#include "levels/goodbad/GoodBadHousePictures.h"
#include "levels/goodbad/GoodBadLevelManager.h"
#include "platform/input/Input.h"
#include "platform/physics/BodyType.h"
#include "platform/ui/UIText.h"

namespace nl::test {

// The hands cave as authored, opened on its own with the persistent objects of its own copy.
class CaveTest : public GameTest {
protected:
    // Opened as from the bedroom's level select: no glide.
    void SetUp() override {
        GoodBadHousePictures::prepareScreen();
        GameTest::SetUp();
        GameManager::ins->playTransition = false;
    }
    std::string contentDir() const override { return NL_CONTENT_DIR; }
    std::string firstScene() const override { return "2_HandsCave"; }

    void frame() { engine->runFrame(1.0f / 60.0f); }
    bool runUntil(const std::function<bool()>& done, float s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }
    // The spawn animation lets the world go.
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
    GoodBadLevelManager& manager() const { return *GoodBadLevelManager::instance; }
    GameManager& gm() const { return *GameManager::ins; }
    Vec2 at(const std::string& path) const {
        GameObject* o = engine->find(path);
        return o ? o->transform().position().xy() : Vec2{};
    }
    Vec2 playerAt() const { return Player::ins->transform().position().xy(); }
    void putPlayer(Vec2 p) {
        Player::ins->transform().setPosition(Vec3(p));
        Player::ins->playerRb->setVelocity({0, 0});
    }
    bool held() const { return Player::ins->playerRb->type() == BodyType::Static; }
    void clearEnemies() {
        for (GameObject* enemy : engine->findAllWithTag("Enemy"))
            engine->destroy(*enemy);
    }
    int count(const std::vector<std::string>& sounds, const std::string& name) const {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
    }
    std::string counterText() const {
        GameObject* o = engine->find("CaveCanvas/Counter/Count");
        return o ? o->getComponent<UIText>()->text : "";
    }
    // Frames played by the autoplay pilot's plan for the cave until the condition holds.
    bool pilotUntil(const std::function<bool()>& done, float s) {
        PilotHand hand(*engine, *engine->system<Input>());
        bool ok = runUntil(
            [&] {
                if (done()) return true;
                cave.frame(hand);
                return false;
            },
            s);
        hand.lieFlat();
        return ok;
    }

    CavePlan cave;
};

}  // namespace nl::test
