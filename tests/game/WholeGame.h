#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/Autopilot.h"
#include "game/GameTest.h"
#include "map/SeedGrow.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIPointerHandler.h"
#include "platform/ui/UIText.h"

namespace nl::test {

// The game itself, from its first scene, played by an autopilot that tilts the phone.
class WholeGame : public GameTest {
protected:
    std::string contentDir() const override { return NL_CONTENT_DIR; }
    // Called once the run's engine exists: the first scene of its build order.
    std::string firstScene() const override { return engine->sceneNameAt(0); }

    void frame() { engine->runFrame(1.0f / 60.0f); }
    // Runs frames until the condition holds; false if it did not within the time.
    bool runUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }
    bool flyTo(Vec2 target, float reach = 0.35f, float seconds = 20) {
        Autopilot pilot(*engine);
        bool arrived = runUntil([&] { return pilot.steer(target, reach); }, seconds);
        pilot.lieFlat();
        return arrived;
    }
    Vec2 playerAt() const {
        return Player::ins ? Player::ins->transform().position().xy() : Vec2{};
    }
    Vec2 at(const std::string& path) const {
        GameObject* o = engine->find(path);
        return o ? o->transform().position().xy() : Vec2{};
    }
    void click(const std::string& path) {
        GameObject* o = engine->find(path);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_NE(o->getComponent<UIButton>(), nullptr) << path;
        o->getComponent<UIButton>()->click();
    }
    bool inScene(const char* name) const { return engine->sceneName() == name; }
    GameManager& gm() const { return *GameManager::ins; }

    // The first scene to the dream map: the start menu, then play and the loading screen. The
    // loading bar's values are kept.
    void startAndPlay(float expectedTimeScaleAfterMenu) {
        frame();
        EXPECT_EQ(engine->time().timeScale(), 0) << "the start menu freezes time";
        runUntil([] { return false; }, 5);
        EXPECT_TRUE(looping("vingette")) << "the start menu's animation starts the music";
        EXPECT_FALSE(engine->find("GameManager/TiltSensiCanvas/SettingButton")) << "no pause here";
        EXPECT_EQ(engine->time().timeScale(), expectedTimeScaleAfterMenu);
        EXPECT_TRUE(brokenListeners().empty()) << ::testing::PrintToString(brokenListeners());
        click("Menu/Play");
        EXPECT_EQ(engine->time().timeScale(), 1) << "play lets time run";
        frame();
        ASSERT_TRUE(inScene("LoadingScreen"));
        bar.clear();
        while (inScene("LoadingScreen") && bar.size() < 30) {
            frame();
            GameObject* fill = inScene("LoadingScreen") ? engine->find("Canvas/Bar/Fill") : nullptr;
            if (fill) bar.push_back(fill->getComponent<UIImage>()->fillAmount);
        }
        ASSERT_TRUE(inScene("Vignette"));
        frame();
        EXPECT_TRUE(engine->find("GameManager/TiltSensiCanvas/SettingButton")) << "the map pauses";
    }

    // The seeds of the tutorial in their order, each fed with fuel from the nearest drop.
    void playTheTutorial() {
        std::vector<std::string> counts;
        auto count = [&] {
            GameObject* text = engine->find("MapCanvas/TutorialUI/Counter/Count");
            return text ? text->getComponent<UIText>()->text : std::string("gone");
        };
        auto note = [&] {
            if (counts.empty() || counts.back() != count()) counts.push_back(count());
        };
        runUntil([&] { return Player::ins && Player::ins->playerRb->simulated(); },
                 3);  // the spawn
        for (int i = 1; i <= 8; ++i) {
            SCOPED_TRACE("seed " + std::to_string(i));
            std::string name = "Seeds/Seed" + std::to_string(i);
            GameObject* seedObject = engine->find(name);
            ASSERT_NE(seedObject, nullptr);
            Ref<GameObject> seed = seedObject;
            int need = seedObject->getComponent<SeedGrow>()->dreamfuelNeeded;
            Vec2 spot = at(name);
            for (int tries = 0; seed && tries < 4; ++tries) {
                if (Player::ins->Dreamfuel() < need) {
                    ASSERT_TRUE(flyTo(nearestFuel(), 0.3f)) << "fuel";
                }
                note();
                Autopilot pilot(*engine);
                runUntil(
                    [&] {
                        note();
                        return !seed || pilot.steer(spot, 0.05f);
                    },
                    20);
            }
            ASSERT_FALSE(seed) << "the seed grew";
            frame();
            note();
        }
        std::vector<std::string> expected;
        for (int i = 0; i < 8; ++i)
            expected.push_back(std::to_string(i) + "/8");
        expected.push_back("gone");
        EXPECT_EQ(counts, expected);
    }
    // The lowest edge of a house's solid body.
    float houseFront(const std::string& house) const {
        GameObject* o = engine->find(house);
        auto* box = o ? o->getComponent<BoxCollider>() : nullptr;
        if (!box) return 0;
        return o->transform().position().y + box->offset().y - box->size().y / 2;
    }
    Vec2 nearestFuel() const {
        Vec2 best{}, here = playerAt();
        float bestDistance = 1e9f;
        for (GameObject* drop : engine->findAllWithTag("DreamFuel"))
            if (float d = Vec2::distance(drop->transform().position().xy(), here);
                d < bestDistance) {
                bestDistance = d;
                best = drop->transform().position().xy();
            }
        return best;
    }

    // Every listener of every button and pointer handler in the world (inactive ones too) that
    // would be skipped if it were pressed now, with the reason.
    std::vector<std::string> brokenListeners() const {
        std::vector<std::string> out;
        auto check = [&](const GameObject& o, const std::vector<UIListener>& list) {
            for (const UIListener& l : list) {
                std::string p = l.problem();
                if (p.empty() && l.target && l.target->isDestroyed())
                    p = "its target \"" + l.target->path() + "\" is on its way out";
                if (!p.empty()) out.push_back(o.path() + ": " + p);
            }
        };
        for (UIButton* b : engine->findObjectsOfType<UIButton>(true))
            check(b->object(), b->onClick);
        for (UIPointerHandler* h : engine->findObjectsOfType<UIPointerHandler>(true)) {
            check(h->object(), h->onPress);
            check(h->object(), h->onRelease);
        }
        return out;
    }

    std::vector<float> bar;
};

}  // namespace nl::test
