#pragma once
#include <functional>
#include <string>
#include <vector>

#include "autoplay/PilotHand.h"
#include "autoplay/WavesPlan.h"
#include "levels/pressure/PressureLevelManager.h"
#include "levels/pressure/PressureLevelRotateAround.h"
#include "levels/pressure/PressureLevelWall.h"
#include "platform/input/Input.h"
#include "platform/ui/UIText.h"
#include "support/PlayTest.h"

namespace nl::test {

// The pressure waves as authored (content/scenes/P1_PressureWaves.json), with the real player,
// dreamer, game manager, sound table and animations.
class WavesTest : public PlayTest {
protected:
    std::string firstScene() const override { return "P1_PressureWaves"; }
    void SetUp() override {
        PressureLevelManager::CheckPoint = 0;
        PressureLevelManager::EnemyKilled = 0;
        GameTest::SetUp();
    }
    void TearDown() override {
        GameTest::TearDown();
        PressureLevelManager::CheckPoint = 0;
        PressureLevelManager::EnemyKilled = 0;
    }

    // A run that opens the level with the wave counter already at `checkPoint`, as after a reload.
    void newRunAtWave(int checkPoint) {
        PressureLevelManager::CheckPoint = checkPoint;
        newRun();
        steps(2);
    }
    PressureLevelManager& manager() const { return *PressureLevelManager::instance; }
    SceneObject* wave(int i) const {
        return manager().Enemies.at(static_cast<std::size_t>(i)).get();
    }
    std::vector<SceneObject*> books(int i) const {
        std::vector<SceneObject*> out;
        if (SceneObject* w = wave(i))
            for (Transform* g : w->transform().children())
                for (Transform* b : g->children())
                    out.push_back(&b->object());
        return out;
    }
    std::string text(const std::string& path) const {
        SceneObject* o = engine->find(path);
        return o ? o->getComponent<UIText>()->text : std::string("(none)");
    }
    PressureLevelWall& wall(const char* name) const {
        return *engine->find(name)->getComponent<PressureLevelWall>();
    }
    // Waits out the player's spawn, then puts the player into the shield pick-up.
    void pickUpShield() {
        steps(1);  // the player's first frame stops the world until the spawn lets it go
        ASSERT_TRUE(runUntil(playerMayMove, 3));
        SceneObject* pickUp = engine->find("ShieldPickUp");
        ASSERT_NE(pickUp, nullptr);
        Player::ins->playerRb->setPosition(pickUp->transform().position().xy());
        ASSERT_TRUE(runUntil([&] { return !engine->find("ShieldPickUp"); }, 1));
        frame();
    }
    // Holds the player on a book until the touch has burst it.
    void burst(SceneObject* book) {
        Ref<SceneObject> target = book;
        for (int i = 0; target && !target->isDestroyed() && i < 30; ++i) {
            Player::ins->playerRb->setPosition(target->transform().position().xy());
            Player::ins->playerRb->setVelocity({0, 0});
            steps(1);
        }
        ASSERT_TRUE(!target || target->isDestroyed()) << "the touch bursts the book";
        park();
        steps(1);
    }
    // The player parked far from every book.
    void park() {
        Player::ins->playerRb->setPosition({-7, 4.5f});
        Player::ins->playerRb->setVelocity({0, 0});
    }
    // ---- playing as a player does
    // From the pressure bedroom into its first dream, as the player goes.
    void enterFromTheBedroom() {
        ASSERT_TRUE(inScene("0_BedRoom"));
        frames(2);
        ASSERT_NO_FATAL_FAILURE(theStarBringsThePlayerIn(3));
        ASSERT_NO_FATAL_FAILURE(throughTheDreamDoor());
        click("GameManager/NextLvlCanvas/Panel/Buttons/Next");
        ASSERT_TRUE(runUntil([&] { return inScene("P1_PressureWaves"); }, 1));
        frame();
    }
    // Flies into the shield once the spawn has let the world go.
    void flyIntoTheShield() {
        steps(1);
        ASSERT_TRUE(runUntil(playerMayMove, 4));
        PilotHand pilot(*engine);
        Vec2 shield = at("ShieldPickUp");
        ASSERT_TRUE(runUntil(
            [&] {
                pilot.steer(shield, 0.05f);
                return !engine->find("ShieldPickUp");
            },
            10));
        pilot.lieFlat();
        frame();  // the shield's first frame lets the wave go
    }

    static std::vector<int> choices(const LogCapture& log, int checkPoint) {
        std::vector<int> out;
        std::string prefix = "CheckPoint:" + std::to_string(checkPoint) + "Chosen:";
        for (auto& e : log.entries())
            if (e.message.rfind(prefix, 0) == 0)
                out.push_back(std::stoi(e.message.substr(prefix.size())));
        return out;
    }
};

// The autoplay pilot's book hunt, for the level's own tests.
class BookHunter {
public:
    explicit BookHunter(Engine& engine) : hand_(engine, *engine.system<Input>()) {}

    // One frame of the hunt; false when no book is out.
    bool hunt() { return WavesPlan::huntBooks(hand_); }
    void rest() { hand_.lieFlat(); }

private:
    PilotHand hand_;
};

}  // namespace nl::test
