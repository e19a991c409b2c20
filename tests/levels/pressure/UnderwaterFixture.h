#pragma once
#include <functional>
#include <string>
#include <vector>

#include "autoplay/PilotHand.h"
#include "camera/LevelTransitionManager.h"
#include "game/GameTest.h"
#include "levels/pressure/UnderwaterLevelManager.h"
#include "levels/pressure/Underwater_BalloonHappy.h"
#include "levels/pressure/Underwater_GoldStar.h"
#include "platform/ui/UIText.h"

namespace nl::test {

// The underwater balloons as authored (content/scenes/P2_Underwater.json), with the real player,
// dreamer, game manager, sound table and animations.
class UnderwaterTest : public GameTest {
protected:
    std::string contentDir() const override { return NL_CONTENT_DIR; }
    std::string firstScene() const override { return "P2_Underwater"; }

    void frame() { engine->runFrame(1.0f / 60.0f); }
    bool runUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }
    UnderwaterLevelManager& manager() const { return *UnderwaterLevelManager::instance; }
    SceneObject* dreamer() const { return manager().dreamer.get(); }
    // The balloons still free, in the scene's order.
    std::vector<Underwater_BalloonHappy*> freeBalloons() const {
        std::vector<Underwater_BalloonHappy*> out;
        for (auto* b : engine->findComponents<Underwater_BalloonHappy>())
            if (!b->touchedDreamer && !b->object().isDestroyed()) out.push_back(b);
        return out;
    }
    SceneObject* grabPoint(Underwater_BalloonHappy& b) const {
        Transform* t = b.transform().parent()->find("GrabPoint");
        return t ? &t->object() : nullptr;
    }
    std::string text(const std::string& path) const {
        SceneObject* o = engine->find(path);
        return o ? o->getComponent<UIText>()->text : std::string("(none)");
    }
    int activeColumns() const {
        int n = 0;
        for (Transform* c : engine->find("Bubbles")->transform().children())
            n += c->object().activeFlag();
        return n;
    }
    bool moving(const char* star) const {
        return engine->find(std::string("Stars/") + star)
            ->getComponent<Underwater_GoldStar>()
            ->isMoving;
    }
    // The glide landed, the world let go and the dreamer at the bottom.
    void settle() {
        steps(1);
        ASSERT_TRUE(runUntil(
            [&] {
                LevelTransitionManager* glide = LevelTransitionManager::Instance();
                return !(glide && glide->Transitioning()) && Player::ins->playerRb->simulated() &&
                       !manager().LevelStart;
            },
            6));
    }
    void put(Body& body, Vec2 at) {
        body.setPosition(at);
        body.setVelocity({0, 0});
    }
    // Puts the player on the balloon's loop until it holds the string.
    void grab(Underwater_BalloonHappy& b) {
        SceneObject* loop = grabPoint(b);
        ASSERT_NE(loop, nullptr);
        for (int i = 0; i < 10 && !manager().balloonOnPlayer; ++i) {
            put(*Player::ins->playerRb, loop->transform().position().xy());
            steps(1);
        }
        ASSERT_TRUE(manager().balloonOnPlayer);
    }
    // Carries the held balloon onto the left star, which bursts it (and with it the balloon's
    // whole object).
    void popOnStar(Underwater_BalloonHappy& b) {
        Vec2 star = engine->find("Stars/SwimLeft")->transform().position().xy();
        Ref<SceneObject> old = &b.transform().root().object();
        for (int i = 0; i < 5 && old && !old->isDestroyed(); ++i) {
            put(*b.getComponent<Body>(), star - Vec2{0, 0.55f});
            steps(1);
        }
        ASSERT_TRUE(!old || old->isDestroyed()) << "burst";
    }
    // Carries the held balloon into the dreamer by moving player and balloon beside it.
    void handOver(Underwater_BalloonHappy& b) {
        Vec2 d = dreamer()->transform().position().xy();
        Ref<Underwater_BalloonHappy> balloon = &b;
        for (int i = 0; i < 10 && balloon && !balloon->touchedDreamer; ++i) {
            put(*Player::ins->playerRb, d + Vec2{-2.2f, 0.4f});
            put(*b.getComponent<Body>(), d + Vec2{-0.8f, 1.6f});
            steps(1);
        }
        ASSERT_TRUE(balloon && balloon->touchedDreamer);
        put(*Player::ins->playerRb, {-6, -33});
    }
};

}  // namespace nl::test
