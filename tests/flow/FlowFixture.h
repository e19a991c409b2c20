#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Paths.h"
#include "platform/physics/Body.h"

namespace nl::test {

// A level manager that counts how often its checkpoints were reset.
class CountingLevelManager : public LevelManager {
public:
    int resets = 0;
    static void describe(Describe<CountingLevelManager>& d) { d.inherit<LevelManager>(); }
    void onCreate() override { SetBaseInstance(); }
    void ResetCheckpoints() override { ++resets; }
};

// The game's own content, a fresh data folder per test, and the persistent game manager from its
// template.
class FlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = std::filesystem::path(::testing::TempDir()) /
               ("flow-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        Paths::setPersistentDataPath(data.string());
        GameManager::restarted = false;
        start();
    }
    void TearDown() override { engine.reset(); }

    // A new run of the game over the same data folder.
    void start() {
        engine.reset();
        engine = std::make_unique<Engine>();
        if (auto* audio = engine->system<AudioSystem>()) audio->useSilentBackend();
        engine->loadSceneNow("EngineDemo");
        gm = engine->cloneTemplate("GameManager");
        ASSERT_NE(gm, nullptr);
        manager = gm->getComponent<GameManager>();
        frames(1);
    }
    void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i)
            engine->runFrame(dt);
    }
    // An object of the current scene named as a level manager, stored where level managers store
    // theirs.
    GameObject& levelManagerNamed(const std::string& name) {
        GameObject& o = engine->createObject(name);
        manager->LevelManager = &o;
        return o;
    }
    Body& bodyInScene(const std::string& name = "Crate") {
        GameObject& o = engine->createObject(name);
        return o.addComponent<Body>();
    }
    GameObject* nextLevelPart(std::string_view path) {
        Transform* t = manager->NextLvl->transform().find(path);
        return t ? &t->object() : nullptr;
    }
    bool progressFileExists() const {
        return std::filesystem::exists(data / "VignetteDictionary.fun");
    }

    std::filesystem::path data;
    std::unique_ptr<Engine> engine;
    GameObject* gm = nullptr;
    GameManager* manager = nullptr;
};

}  // namespace nl::test
