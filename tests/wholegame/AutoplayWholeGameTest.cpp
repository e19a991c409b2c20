#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "autoplay/FreshStart.h"
#include "autoplay/GalleryPickup.h"
#include "autoplay/GamePilot.h"
#include "core/SaveGameData.h"
#include "game/WholeGame.h"
#include "platform/input/Input.h"

namespace nl::test {
namespace {

// One stay in a scene as the run saw it: the houses' lock states as it opened, every background
// loop heard while in it, how often it restarted, whether a gallery piece was left lying in it.
struct Visit {
    std::string scene;
    int pressure = -1, goodBad = -1;
    std::set<std::string> loops;
    int restarts = 0;
    bool pieceLeft = false;
};

std::ostream& operator<<(std::ostream& out, const Visit& v) {
    out << "\n  " << v.scene << " locks " << v.pressure << "/" << v.goodBad << " loops {";
    for (const std::string& loop : v.loops)
        out << " " << loop;
    out << " }";
    if (v.restarts) out << " restarts " << v.restarts;
    if (v.pieceLeft) out << " piece left";
    return out;
}

// What a first start should go through, scene by scene: its name, the lock states of the
// pressure house and the good-and-bad house as it opens (0 locked, 1 open, 2 completed) and the
// background loops that play in it, each started and stopped by the scene.
struct Expected {
    const char* scene;
    int pressure, goodBad;
    std::set<std::string> loops;
};

const std::vector<Expected>& firstStart() {
    static const std::vector<Expected> scenes = {
        {"MainMenu", 1, 0, {"vingette"}},
        {"TiltOnboarding", 1, 0, {}},
        {"LoadingScreen", 1, 0, {}},
        {"Vignette", 1, 0, {"title"}},
        {"0_BedRoom", 1, 0, {"pressurebedbg", "sleeping"}},
        {"P1_PressureWaves", 1, 0, {"pressurebg"}},
        {"P2_Underwater", 1, 0, {"underwaterbg"}},
        {"P3_Balance", 1, 0, {"balancebg", "cycle"}},
        {"0_BedRoom", 2, 1, {"pressurebedbg"}},
        {"Vignette", 2, 1, {"title"}},
        {"0_Bedroom", 2, 1, {"gbbedbg", "sleeping"}},
        {"1_SaveChild", 2, 1, {"eyesbg"}},
        {"2_HandsCave", 2, 1, {"handsbg"}},
        {"3_CandyChase", 2, 1, {"candybg", "handchase"}},
        {"0_Bedroom", 2, 2, {"gbbedbg"}},
        {"EndingScene", 2, 2, {"title"}},
        {"Vignette", 2, 2, {"title"}},
    };
    return scenes;
}

// The autoplay pilot plays the real game from an empty data folder to the end, through the same
// input a phone gives, and the run is watched as a player (and the save folder) would see it.
class AutoplayWholeGame : public WholeGame {
protected:
    void SetUp() override {
        FreshStart::forgetLevelProgress();
        WholeGame::SetUp();
        engine->sceneLoaded.add([this](const std::string& name, int) {
            if (!visits.empty() && visits.back().scene == name) ++visits.back().restarts;
        });
    }
    void TearDown() override {
        WholeGame::TearDown();
        FreshStart::forgetLevelProgress();
    }

    std::set<std::string> loopsNow() const {
        std::set<std::string> out;
        for (auto v : recorder->voices())
            if (auto* s = recorder->voice(v); s && s->playing && s->settings.loop)
                out.insert(s->clip);
        return out;
    }
    void observe() {
        const std::string& scene = engine->sceneName();
        if (visits.empty() || visits.back().scene != scene) {
            Visit v{scene};
            if (GameManager* gm = GameManager::ins.get()) {
                v.pressure = gm->GetVignetteHouseLockState("House2_Pressure");
                v.goodBad = gm->GetVignetteHouseLockState("House1_GoodBad");
            }
            visits.push_back(v);
        }
        Visit& v = visits.back();
        for (const std::string& loop : loopsNow())
            v.loops.insert(loop);
        v.pieceLeft = GalleryPickup::left(*engine, {}).has_value();
        GameObject* thanks = engine->find("ThankyouCanvas");
        thanked = thanked || (thanks && thanks->activeInHierarchy());
    }
    // Piloted frames until the condition holds; false if it did not within the game time.
    bool playUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            pilot.beforeFrame(*engine->system<Input>());
            frame();
            observe();
        }
        return done();
    }
    bool backOnTheMapAfterTheEnding() const {
        bool ended = false;
        for (const Visit& v : visits)
            ended = ended || v.scene == "EndingScene";
        return ended && inScene("Vignette");
    }

    GamePilot pilot;
    std::vector<Visit> visits;
    bool thanked = false;  // the ending's thank-you screen showed
};

TEST_F(AutoplayWholeGame, FromAnEmptyDataFolderThroughBothHousesAndTheEndingBackToTheMap) {
    LogCapture log;
    observe();
    ASSERT_TRUE(playUntil([&] { return backOnTheMapAfterTheEnding(); }, 30 * 60))
        << "stopped in " << engine->sceneName() << ::testing::PrintToString(visits);

    // Scene by scene: the order, the houses' locks as each opened, the loops each played.
    std::vector<std::string> order, expectedOrder;
    for (const Visit& v : visits)
        order.push_back(v.scene);
    for (const Expected& e : firstStart())
        expectedOrder.push_back(e.scene);
    ASSERT_EQ(order, expectedOrder) << ::testing::PrintToString(visits);
    for (std::size_t i = 0; i < visits.size(); ++i) {
        const Visit& v = visits[i];
        const Expected& e = firstStart()[i];
        SCOPED_TRACE(std::to_string(i) + " " + v.scene);
        EXPECT_EQ(v.pressure, e.pressure) << "the pressure house's lock";
        EXPECT_EQ(v.goodBad, e.goodBad) << "the good-and-bad house's lock";
        EXPECT_EQ(v.loops, e.loops);
        EXPECT_EQ(v.restarts, 0) << "the pilot lost a try";
        EXPECT_FALSE(v.pieceLeft) << "a gallery piece was left behind";
    }

    // The save folder, read back as a new start of the game would read it.
    AllVignetteData progress = SaveGameData::LoadVignetteData(gm().HouseNames());
    for (const char* house : {"House2_Pressure", "House1_GoodBad"}) {
        const VignetteData* saved = progress.saved_Dictionary.find(house);
        ASSERT_NE(saved, nullptr) << house;
        EXPECT_EQ(*saved, (VignetteData{0, 3})) << house << ": every level won";
    }
    EXPECT_TRUE(SaveGameData::LoadVignetteTutorialCompletedData().completed);
    EXPECT_TRUE(SaveGameData::LoadEndingCreditsViewedData().viewed);
    EXPECT_EQ(SaveGameData::LoadTiltSensitivityData(), std::optional(TiltSensitivityData{}))
        << "the settings as the onboarding left them";
    EXPECT_EQ(SaveGameData::LoadGalleryData().data,
              (std::vector<std::string>{"Pressure_Balloons", "Pressure_Sun", "Pressure_Fish",
                                        "Pressure_Boxes", "GoodBad_Teddy", "GoodBad_Hands",
                                        "GoodBad_Candy"}))
        << "every piece, in the order the run came by them";
    EXPECT_TRUE(thanked) << "the thank-you screen";
    EXPECT_EQ(log.count(LogLevel::Warning) + log.count(LogLevel::Error), 0) << log.text();

    // A run that began with nothing saved starts afresh: nothing saved, the first start's lesson.
    ASSERT_TRUE(playUntil([&] { return inScene("MainMenu"); }, 5));
    EXPECT_TRUE(FreshStart::nothingSaved());
    EXPECT_TRUE(playUntil([&] { return inScene("TiltOnboarding"); }, 15));
    EXPECT_EQ(log.count(LogLevel::Warning) + log.count(LogLevel::Error), 0) << log.text();
}

}  // namespace
}  // namespace nl::test
