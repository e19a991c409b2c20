#pragma once
#include <gtest/gtest.h>

#include <string>

#include "autoplay/PilotHand.h"
#include "game/GameTest.h"
#include "platform/ui/UIButton.h"

namespace nl::test {

// The game over its real content (content/), played frame by frame as a player plays it: the
// phone tilted by an autopilot, the buttons pressed by their paths. The scene to open is the
// fixture's own.
class PlayTest : public GameTest {
protected:
    std::string contentDir() const override { return NL_CONTENT_DIR; }

    // The spawn has let the world go: the player is there and its body moves.
    static bool playerMayMove() { return Player::ins && Player::ins->playerRb->simulated(); }
    Vec2 playerAt() const {
        return Player::ins ? Player::ins->transform().position().xy() : Vec2{};
    }
    void putPlayer(Vec2 p) {
        Player::ins->transform().setPosition(Vec3(p));
        Player::ins->playerRb->setVelocity({0, 0});
    }
    Vec2 at(const std::string& path) const {
        SceneObject* o = engine->find(path);
        return o ? o->transform().position().xy() : Vec2{};
    }
    bool inScene(const char* name) const { return engine->sceneName() == name; }
    GameManager& gm() const { return *GameManager::ins; }
    void click(const std::string& path) {
        SceneObject* o = engine->find(path);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_NE(o->getComponent<UIButton>(), nullptr) << path;
        o->getComponent<UIButton>()->click();
    }
    // Tilts toward the target until the player is within `reach` of it; false if not in time.
    bool flyTo(Vec2 target, float reach = 0.35f, float seconds = 20) {
        PilotHand pilot(*engine);
        bool arrived = runUntil([&] { return pilot.steer(target, reach); }, seconds);
        pilot.lieFlat();
        return arrived;
    }

    // In a bedroom: its star brings the player in, until the player may move.
    void theStarBringsThePlayerIn(float seconds) {
        click("BedroomCanvas/StarButton");
        frame();
        ASSERT_TRUE(runUntil(playerMayMove, seconds)) << "the star brings the player in";
    }
    // In a bedroom: the dreamer's dream door wins the room, and its panel offers the dream.
    void throughTheDreamDoor() {
        flyTo(at("UnhappyDreamer/DreamDoor"), 0.2f, 8);
        ASSERT_TRUE(
            runUntil([] { return GameManager::ins->gameState == GameManager::GameState::WIN; }, 3))
            << "the dream door";
    }
};

}  // namespace nl::test
