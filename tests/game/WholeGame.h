#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/SaveGameData.h"
#include "levels/prototypes/OnBoarding_playerBehavior.h"
#include "map/SeedGrow.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIPointerHandler.h"
#include "platform/ui/UIText.h"
#include "support/PlayTest.h"

namespace nl::test {

// The game itself, from its first scene, played by an autopilot that tilts the phone.
class WholeGame : public PlayTest {
protected:
    // Called once the run's engine exists: the first scene of its build order.
    std::string firstScene() const override { return engine->sceneNameAt(0); }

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
        if (!gm().OnboardingDone()) {
            frame();
            ASSERT_TRUE(inScene("TiltOnboarding")) << "a first start plays the tilt onboarding";
            playTheOnboarding(true);
            ASSERT_TRUE(engine->find("OnboardingWinCanvas/Panel/Box/GoOn"));
            click("OnboardingWinCanvas/Panel/Box/GoOn");
        }
        EXPECT_EQ(engine->time().timeScale(), 1) << "play lets time run";
        frame();
        ASSERT_TRUE(inScene("LoadingScreen"));
        bar.clear();
        while (inScene("LoadingScreen") && bar.size() < 30) {
            frame();
            SceneObject* fill =
                inScene("LoadingScreen") ? engine->find("Canvas/Bar/Fill") : nullptr;
            if (fill) bar.push_back(fill->getComponent<UIImage>()->filled);
        }
        ASSERT_TRUE(inScene("Vignette"));
        frame();
        EXPECT_TRUE(engine->find("GameManager/TiltSensiCanvas/SettingButton")) << "the map pauses";
    }

    // Progress as the game would have saved it, for the next run: the tutorial done, both houses
    // won.
    void writeFinishedProgress() {
        AllVignetteData progress;
        for (const char* house : {"House2_Pressure", "House1_GoodBad"})
            progress.saved_Dictionary.Add(house, VignetteData{0, 3});
        ASSERT_TRUE(SaveGameData::SaveVignetteData(progress));
        ASSERT_TRUE(SaveGameData::SaveVignetteTutorialCompleted({true}));
    }
    // From the map through the finished good-and-bad house's door into its happy room.
    void intoTheFinishedHouse() {
        Vec2 door = at("House1_GoodBad/Door");
        for (Vec2 waypoint : {Vec2{18, 0}, door - Vec2{0, 2}})
            ASSERT_TRUE(flyTo(waypoint, 0.6f)) << waypoint.x << ", " << waypoint.y;
        flyTo(door, 0.2f, 2);
        ASSERT_TRUE(runUntil([&] { return inScene("0_Bedroom"); }, 3));
        frames(2);
    }
    // In the happy room: the star brings the player in, who flies to the open window.
    void outOfTheWindow() {
        ASSERT_NO_FATAL_FAILURE(theStarBringsThePlayerIn(3));
        flyTo(at("OpenWindow"), 0.3f, 10);
    }

    // The tilt onboarding of a first start, from its explanation: the shield and then the chaser
    // win it; the chaser alone loses it. Returns once it is decided.
    void playTheOnboarding(bool withShield) {
        frame();
        ASSERT_TRUE(engine->find("TiltOnboardingCanvas")) << "the explanation";
        EXPECT_EQ(engine->time().timeScale(), 0) << "the world waits for it";
        click("TiltOnboardingCanvas/Panel/Start");
        EXPECT_EQ(engine->time().timeScale(), 1);
        runUntil([&] { return Player::ins && Player::ins->playerRb->simulated(); }, 3);
        auto* onboarding = Player::ins->getComponent<OnBoarding_playerBehavior>();
        ASSERT_NE(onboarding, nullptr);
        if (withShield) {
            Vec2 shield = at("ShieldPickUp");
            PilotHand pilot(*engine);
            ASSERT_TRUE(runUntil(
                [&] {
                    pilot.steer(shield, 0);
                    return onboarding->Shielded;
                },
                8))
                << "the shield";
        }
        PilotHand pilot(*engine);
        bool decided = runUntil(
            [&] {
                if (!Player::ins->playerRb->simulated()) return true;  // caught: the world stops
                pilot.steer(at("Chaser"), 0);
                return false;
            },
            15);
        pilot.lieFlat();
        ASSERT_TRUE(decided) << "the chaser caught";
    }

    // The seeds of the tutorial in their order, each fed with fuel from the nearest drop.
    void playTheTutorial() {
        std::vector<std::string> counts;
        auto count = [&] {
            SceneObject* text = engine->find("MapCanvas/TutorialUI/Counter/Count");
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
            SceneObject* seedObject = engine->find(name);
            ASSERT_NE(seedObject, nullptr);
            Ref<SceneObject> seed = seedObject;
            int need = seedObject->getComponent<SeedGrow>()->dreamfuelNeeded;
            Vec2 spot = at(name);
            for (int tries = 0; seed && tries < 4; ++tries) {
                if (Player::ins->Dreamfuel() < need) {
                    ASSERT_TRUE(flyTo(nearestFuel(), 0.3f)) << "fuel";
                }
                note();
                PilotHand pilot(*engine);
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
        SceneObject* o = engine->find(house);
        auto* box = o ? o->getComponent<BoxCollider>() : nullptr;
        if (!box) return 0;
        return o->transform().position().y + box->offset().y - box->size().y / 2;
    }
    Vec2 nearestFuel() const {
        Vec2 best{}, here = playerAt();
        float bestDistance = 1e9f;
        for (SceneObject* drop : engine->findAllWithTag("DreamFuel"))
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
        auto check = [&](const SceneObject& o, const std::vector<UIListener>& list) {
            for (const UIListener& l : list) {
                std::string p = l.problem();
                if (p.empty() && l.target && l.target->isDestroyed())
                    p = "its target \"" + l.target->path() + "\" is on its way out";
                if (!p.empty()) out.push_back(o.path() + ": " + p);
            }
        };
        for (UIButton* b : engine->findComponents<UIButton>(true))
            check(b->object(), b->onClick);
        for (UIPointerHandler* h : engine->findComponents<UIPointerHandler>(true)) {
            check(h->object(), h->onPress);
            check(h->object(), h->onRelease);
        }
        return out;
    }

    std::vector<float> bar;
};

}  // namespace nl::test
