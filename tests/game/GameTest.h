#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "actors/Player.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/LossNote.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Paths.h"
#include "platform/input/Device.h"
#include "platform/physics/Body.h"
#include "platform/physics/CircleCollider.h"
#include "support/EngineTest.h"
#include "support/FreshGameStatics.h"
#include "support/TempDataFolder.h"

namespace nl::test {

// An engine over the game tests' content folder (empty scenes under the names the menus and doors
// use, and a short tick under every sound name), a fresh save folder per test, sounds played into
// the recorder, and helpers that build the persistent objects and the actors from code.
class GameTest : public EngineTest {
protected:
    void SetUp() override {
        Paths::setContentFolder(contentDir());
        newRun();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Paths::setContentFolder(NL_CONTENT_DIR);
    }
    virtual std::string contentDir() const { return std::string(NL_TEST_DATA) + "/game/content"; }
    virtual std::string firstScene() const { return "Stage"; }

    // A new run of the game over the same save folder.
    void newRun() {
        engine.reset();
        engine = std::make_unique<Engine>();
        recorder = &engine->system<AudioSystem>()->useSilentBackend();
        ASSERT_TRUE(engine->loadSceneNow(firstScene()));
    }

    float seconds(float s) {
        frames(static_cast<int>(s / Time::kPhysicsStep + 0.5f), Time::kPhysicsStep);
        return s;
    }

    // The line on screen that says why the level was lost; empty while none is.
    static std::string lossNote() {
        GameManager* gm = GameManager::ins.get();
        LossNote* note = gm ? gm->lossNote.get() : nullptr;
        return note ? note->Shown() : std::string();
    }

    // The game manager with the game's house hierarchy.
    GameManager& gameManager() {
        SceneObject& o = engine->createObject("GameManager");
        o.setActive(false);  // its creation hook reads the hierarchy, so that goes in first
        GameManager& gm = o.addComponent<GameManager>();
        gm.houseHierarchy = {{"House2_Pressure",
                              "0_BedRoom",
                              {{"P1_PressureWaves", "PressureLevelManager1"},
                               {"P2_Underwater", "PressureLevelManager2"},
                               {"P3_Balance", "PressureLevelManager3"}},
                              "PressureBedroomLevelManager"},
                             {"House1_GoodBad",
                              "0_Bedroom",
                              {{"1_SaveChild", "GoodBadLevelManager1"},
                               {"2_HandsCave", "GoodBadLevelManager2"},
                               {"3_CandyChase", "GoodBadLevelManager3"}},
                              "GoodBadBedroomLevelManager"}};
        o.setActive(true);
        return gm;
    }
    // The sound table with every name the game uses, each its own clip of the same name.
    AudioManager& soundTable() {
        SceneObject& o = engine->createObject("AudioManager");
        o.setActive(false);
        AudioManager& audio = o.addComponent<AudioManager>();
        for (const char* name : AudioManager::soundNames())
            if (*name) audio.sounds.push_back({name, name, 1, 1, false, {}});
        o.setActive(true);
        return audio;
    }

    // A player with its body, a round collider and an animator that shows the triggers it got.
    Player& player(Vec2 at = {0, 0}) {
        SceneObject& o = engine->createObject("Player");
        o.setTag("Player");
        o.transform().setPosition(Vec3(at));
        Body& b = o.addComponent<Body>();
        b.setGravityScale(0);
        o.addComponent<CircleCollider>().setRadius(0.3f);
        auto& animator = o.addComponent<Animator>();
        animator.setGraph("Walker");
        Player& p = o.addComponent<Player>();
        p.playerRb = &b;
        p.playerCol = o.getComponent<Collider>();
        p.PlayerAnimator = &animator;
        return p;
    }
    // A player whose first frame has passed and whose world runs again (its spawn animation
    // would let it go).
    Player& livePlayer(Vec2 at = {0, 0}) {
        Player& p = player(at);
        steps(1);
        if (GameManager* gm = GameManager::ins.get()) gm->UnPause();
        return p;
    }
    // An object with a trigger circle.
    SceneObject& triggerAt(const std::string& name, Vec2 at, float radius = 0.5f) {
        SceneObject& o = engine->createObject(name);
        o.transform().setPosition(Vec3(at));
        auto& c = o.addComponent<CircleCollider>();
        c.setRadius(radius);
        c.setTrigger(true);
        return o;
    }
    void moveTo(SceneObject& o, Vec2 at) { o.transform().setPosition(Vec3(at)); }

    int vibrations() const { return engine->system<Device>()->vibrationCount(); }
    // The clips started since the last clear, in order.
    std::vector<std::string> played() const {
        std::vector<std::string> out;
        for (auto& r : recorder->requests())
            if (r.kind == SilentBackend::Kind::Play) out.push_back(r.clip);
        return out;
    }
    // Whether a clip is playing now, and with looping on.
    bool looping(const std::string& clip) const {
        for (auto v : recorder->voices())
            if (auto* s = recorder->voice(v);
                s && s->clip == clip && s->playing && s->settings.loop)
                return true;
        return false;
    }
    bool playing(const std::string& clip) const {
        for (auto v : recorder->voices())
            if (auto* s = recorder->voice(v); s && s->clip == clip && s->playing) return true;
        return false;
    }
    bool saved(const char* file) const { return data_.contains(file); }
    // Puts the save files of a test data folder where the game reads them.
    void copySaves(const std::string& folder) {
        for (auto& f :
             std::filesystem::directory_iterator(std::string(NL_TEST_DATA) + "/" + folder))
            if (f.path().extension() == ".fun")
                std::filesystem::copy_file(f.path(), data_.file(f.path().filename().string()));
    }

    SilentBackend* recorder = nullptr;

private:
    FreshGameStatics statics_;
    TempDataFolder data_{"nl-game"};
};

}  // namespace nl::test
