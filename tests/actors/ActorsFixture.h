#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "actors/Player.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Paths.h"
#include "platform/input/Device.h"
#include "platform/physics/Body.h"
#include "platform/physics/CircleCollider.h"
#include "support/EngineTest.h"
#include "support/FreshGameStatics.h"
#include "support/SoundsAsked.h"
#include "support/TempDataFolder.h"

namespace nl::test {

// An engine over the actor tests' content folder (a few empty scenes with the names the camera
// cares about), a fresh save folder, and helpers to build actors from code.
class ActorsTest : public EngineTest {
protected:
    void SetUp() override {
        Paths::setContentFolder(std::string(NL_TEST_DATA) + "/actors/content");
        engine = std::make_unique<Engine>();
        ASSERT_TRUE(engine->loadSceneNow(sceneName()));
    }
    void TearDown() override {
        EngineTest::TearDown();
        Paths::setContentFolder(NL_CONTENT_DIR);
    }
    virtual std::string sceneName() const { return "Stage"; }

    int vibrations() const { return engine->system<Device>()->vibrationCount(); }

    GameManager& gameManager() {
        return engine->createObject("GameManager").addComponent<GameManager>();
    }
    // The sound table with no entry named "": each request for the player's sound is a warning.
    AudioManager& soundTable() {
        return engine->createObject("AudioManager").addComponent<AudioManager>();
    }
    static int emptySoundRequests(const LogCapture& log) {
        auto asked = soundsAsked(log);
        return static_cast<int>(std::count(asked.begin(), asked.end(), ""));
    }

    // A round actor; with a body type it has a body (no gravity), without one it is scenery.
    SceneObject& actor(const std::string& name, const std::string& tag, Vec2 at,
                       std::optional<BodyType> type = BodyType::Kinematic, bool trigger = false,
                       float radius = 0.3f) {
        SceneObject& o = engine->createObject(name);
        o.setTag(tag);
        o.transform().setPosition(Vec3(at));
        if (type) {
            Body& b = o.addComponent<Body>();
            b.setType(*type);
            b.setGravityScale(0);
        }
        auto& c = o.addComponent<CircleCollider>();
        c.setRadius(radius);
        c.setTrigger(trigger);
        return o;
    }

    // A player with its body, collider and a test animator, and `markers` held-fuel markers.
    Player& player(Vec2 at = {0, 0}, int markers = 0) {
        SceneObject& o = actor("Player", "Player", at, BodyType::Dynamic);
        auto& animator = o.addComponent<Animator>();
        animator.setGraph("TestPlayer");
        for (int i = 0; i < markers; ++i) {
            SceneObject& m = engine->createObject("Marker" + std::to_string(i), &o);
            m.setTag("DreamfuelHeld");
        }
        Player& p = o.addComponent<Player>();
        p.playerRb = o.getComponent<Body>();
        p.playerCol = o.getComponent<Collider>();
        p.PlayerAnimator = &animator;
        return p;
    }

private:
    FreshGameStatics statics_;
    TempDataFolder data_{"nl-actors"};
};

}  // namespace nl::test
