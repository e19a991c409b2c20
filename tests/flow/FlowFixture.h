#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Paths.h"
#include "platform/physics/Body.h"
#include "support/EngineTest.h"
#include "support/FreshGameStatics.h"
#include "support/TempDataFolder.h"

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
class FlowTest : public EngineTest {
protected:
    void SetUp() override { start(); }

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
    // An object of the current scene named as a level manager, stored where level managers store
    // theirs.
    SceneObject& levelManagerNamed(const std::string& name) {
        SceneObject& o = engine->createObject(name);
        manager->LevelManager = &o;
        return o;
    }
    Body& bodyInScene(const std::string& name = "Crate") {
        SceneObject& o = engine->createObject(name);
        return o.addComponent<Body>();
    }
    SceneObject* nextLevelPart(std::string_view path) {
        Transform* t = manager->NextLvl->transform().find(path);
        return t ? &t->object() : nullptr;
    }
    bool progressFileExists() const { return data.contains("VignetteDictionary.fun"); }

    FreshGameStatics statics;
    TempDataFolder data{"flow"};
    SceneObject* gm = nullptr;
    GameManager* manager = nullptr;
};

}  // namespace nl::test
