#include <algorithm>
#include <functional>

#include "game/Autopilot.h"
#include "game/GameTest.h"
#include "map/OpenableCloud.h"
#include "map/SeedGrow.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace nl::test {
namespace {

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

    std::vector<float> bar;
};

TEST_F(WholeGame, FromTheFirstSceneThroughTheTutorialIntoTheFirstDreamAndBackAgain) {
    // ---- the first run, with nothing saved
    startAndPlay(0);
    ASSERT_FALSE(bar.empty());
    EXPECT_FLOAT_EQ(bar.front(), 0.1f) << "the bar leads the load by a tenth";
    for (float f : bar)
        EXPECT_LE(f, 1.0f + 1e-5f);
    EXPECT_TRUE(looping("title")) << "the tutorial's music";
    EXPECT_EQ(gm().GetVignetteHouseLockState("House2_Pressure"), 1);
    EXPECT_EQ(gm().GetVignetteHouseLockState("House1_GoodBad"), 0);

    playTheTutorial();
    std::vector<std::string> sounds = played();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "star"), 8) << "one for each seed grown";
    EXPECT_TRUE(gm().TutorialCompletedWrapper.completed);
    EXPECT_TRUE(saved("TutorialCompleted.fun"));
    std::vector<OpenableCloud*> clouds = engine->findObjectsOfType<OpenableCloud>();
    ASSERT_EQ(clouds.size(), 2u);
    for (OpenableCloud* c : clouds)
        EXPECT_TRUE(c->opening);
    runUntil([&] { return clouds[0]->lerpTimer >= clouds[0]->lerpTime; }, 6);

    // Through the gap in the clouds; the locked house keeps the player out.
    Vec2 lockedDoor = at("House1_GoodBad/Door");
    for (Vec2 waypoint :
         {Vec2{4, 1}, Vec2{9, 0}, Vec2{14, 0}, lockedDoor - Vec2{3, 2}, lockedDoor - Vec2{0, 2}})
        ASSERT_TRUE(flyTo(waypoint, 0.6f)) << waypoint.x << ", " << waypoint.y;
    recorder->clearRequests();
    EXPECT_FALSE(flyTo(lockedDoor + Vec2{0, 0.6f}, 0.3f, 4)) << "the locked house is solid";
    EXPECT_LT(playerAt().y, houseFront("House1_GoodBad") - 0.3f)
        << "bumped against the house's front";
    EXPECT_TRUE(played().empty()) << "no door opened";
    EXPECT_TRUE(inScene("Vignette"));

    // The pressure house's door draws the player in and opens its bedroom.
    for (Vec2 waypoint : {Vec2{24, 2}, Vec2{18, 0}, Vec2{16, -3.5f}})
        ASSERT_TRUE(flyTo(waypoint, 0.6f));
    recorder->clearRequests();
    Vec2 door = at("House2_Pressure/Door");
    flyTo(door, 0.2f, 2);
    EXPECT_EQ(played().front(), "nightmarebubble");
    EXPECT_TRUE(runUntil([&] { return inScene("0_BedRoom"); }, 3));
    EXPECT_EQ(gm().sceneToLoad, "0_BedRoom");

    // The unhappy room: the star brings the player in, the dream bubble leads into the house.
    frame();
    frame();
    EXPECT_TRUE(engine->find("UnhappyDreamer"));
    EXPECT_FALSE(engine->find("HappyDreamer"));
    EXPECT_FALSE(engine->find("OpenWindow"));
    EXPECT_TRUE(looping("pressurebedbg"));
    EXPECT_TRUE(looping("sleeping"));
    EXPECT_FALSE(playing("title"));
    EXPECT_FALSE(playing("vingette"));
    EXPECT_EQ(engine->findAllWithTag("Player").size(), 0u);
    click("BedroomCanvas/StarButton");
    frame();
    ASSERT_TRUE(Player::ins);
    runUntil([&] { return Player::ins->playerRb->simulated(); }, 3);
    flyTo(at("UnhappyDreamer/DreamDoor"), 0.2f, 8);
    EXPECT_TRUE(runUntil([&] { return gm().gameState == GameManager::GameState::WIN; }, 3));
    EXPECT_EQ(gm().sceneToLoad, "P1_PressureWaves");
    EXPECT_TRUE(gm().NextLvl->activeSelf());
    Transform* titles = gm().NextLvl->transform().child(0)->child(1);
    for (std::size_t i = 0; i < titles->childCount(); ++i)
        EXPECT_EQ(titles->child(i)->object().activeSelf(), i == 6) << "title " << i;

    // The first level is not built yet: going on names it and the bedroom stays.
    LogCapture log;
    click("GameManager/NextLvlCanvas/Panel/Buttons/Next");
    frame();
    EXPECT_TRUE(log.contains(LogLevel::Error, "\"P1_PressureWaves\"")) << log.text();
    EXPECT_TRUE(inScene("0_BedRoom"));

    // ---- the second run, over the saved files: no tutorial
    newRun();
    startAndPlay(1);
    EXPECT_TRUE(looping("vingette"));
    EXPECT_FALSE(playing("title"));
    EXPECT_EQ(playerAt().x, at("SkipTutorialSpawn").x);
    EXPECT_EQ(playerAt().y, at("SkipTutorialSpawn").y);
    EXPECT_FALSE(engine->find("MapCanvas/TutorialUI")) << "no seed counter";
    EXPECT_TRUE(engine->findObjectsOfType<SeedGrow>().empty()) << "every seed is a flower";
    EXPECT_GE(engine->findAllWithTag("PurifyTrap").size(), 8u);
    for (OpenableCloud* c : engine->findObjectsOfType<OpenableCloud>())
        EXPECT_TRUE(c->opening);
}

}  // namespace
}  // namespace nl::test
