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
    int frames = 0;
    Vec2 lastAt;  // where the player was last seen in the scene
};

std::ostream& operator<<(std::ostream& out, const Visit& v) {
    out << "\n  " << v.scene << " locks " << v.pressure << "/" << v.goodBad << " loops {";
    for (const std::string& loop : v.loops)
        out << " " << loop;
    out << " }";
    if (v.restarts) out << " restarts " << v.restarts;
    if (v.pieceLeft) out << " piece left";
    out << " (" << v.frames << " frames, last at " << v.lastAt.x << ", " << v.lastAt.y << ")";
    return out;
}

// What a first start should go through, scene by scene: its name, the lock states of the
// pressure house and the good-and-bad house as it opens (0 locked, 1 open, 2 completed), the
// background loops that play in it, each started and stopped by the scene, and whether its
// gallery piece is left there on purpose.
struct Expected {
    const char* scene;
    int pressure, goodBad;
    std::set<std::string> loops;
    bool pieceLeft = false;
};

const std::vector<Expected>& firstStart() {
    static const std::vector<Expected> scenes = {
        {"MainMenu", 1, 0, {"vingette"}},
        {"TiltOnboarding", 1, 0, {"vingette"}},  // the menu's music plays on
        {"LoadingScreen", 1, 0, {"vingette"}},
        {"Vignette", 1, 0, {"vingette", "title"}},  // the tutorial's music takes over
        {"0_BedRoom", 1, 0, {"pressurebedbg", "sleeping"}},
        {"P1_PressureWaves", 1, 0, {"bookbg", "shelfmoving"}},
        {"P2_Underwater",
         1,
         0,
         {"Underwater", "waterbubbles", "1balloon", "2balloons", "3balloons"}},
        {"P3_Balance", 1, 0, {"balancebg", "cycle"}},
        {"0_BedRoom", 2, 1, {"pressurebedbg", "sleeping"}},
        {"Vignette", 2, 1, {"vingette"}},
        {"0_Bedroom", 2, 1, {"gbbedbg", "sleeping"}},
        {"1_SaveChild", 2, 1, {"eyesbg"}},
        {"2_HandsCave", 2, 1, {"handsbg"}},
        {"3_CandyChase", 2, 1, {"candybg", "handchase"}},
        {"0_Bedroom", 2, 2, {"gbbedbg", "sleeping"}},
        {"EndingScene", 2, 2, {}, true},  // its music is played once, not looped; left at once
        {"Vignette", 2, 2, {"vingette"}},
        {"0_Bedroom", 2, 2, {"gbbedbg", "sleeping"}},  // the window leads there again
        {"EndingScene", 2, 2, {}},                     // played out this time
        {"Vignette", 2, 2, {"vingette"}},
    };
    return scenes;
}

// The pilot's own notes in the log (where a try was lost), for a failure's message.
std::string pilotNotes(const LogCapture& log) {
    std::string out;
    for (const LogCapture::Entry& e : log.entries())
        if (e.message.rfind("Autoplay:", 0) == 0) out += "\n  " + e.message;
    return out;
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
        ++v.frames;
        if (Player::ins) v.lastAt = Player::ins->transform().position().xy();
        for (const std::string& loop : loopsNow())
            v.loops.insert(loop);
        v.pieceLeft = GalleryPickup::left(*engine, {}).has_value();
        SceneObject* thanks = engine->find("ThankyouCanvas");
        thanked = thanked || (thanks && thanks->activeInScene());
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
    // Back on the map after the ending was played out to its thank-you screen.
    bool backOnTheMapAfterTheEnding() const {
        return thanked && inScene("Vignette") && visits.back().frames >= kSettle;
    }

    static constexpr int kSettle = 60;  // frames on the map at the end, for its music to start
    GamePilot pilot;
    std::vector<Visit> visits;
    bool thanked = false;  // the ending's thank-you screen showed
};

TEST_F(AutoplayWholeGame, FromAnEmptyDataFolderThroughBothHousesAndTheEndingBackToTheMap) {
    LogCapture log;
    observe();
    ASSERT_TRUE(playUntil([&] { return backOnTheMapAfterTheEnding(); }, 30 * 60))
        << "stopped in " << engine->sceneName() << ::testing::PrintToString(visits)
        << pilotNotes(log);

    // Scene by scene: the order, the houses' locks as each opened, the loops each played.
    std::vector<std::string> order, expectedOrder;
    for (const Visit& v : visits)
        order.push_back(v.scene);
    for (const Expected& e : firstStart())
        expectedOrder.push_back(e.scene);
    ASSERT_EQ(order, expectedOrder) << ::testing::PrintToString(visits) << pilotNotes(log);
    for (std::size_t i = 0; i < visits.size(); ++i) {
        const Visit& v = visits[i];
        const Expected& e = firstStart()[i];
        SCOPED_TRACE(std::to_string(i) + " " + v.scene);
        EXPECT_EQ(v.pressure, e.pressure) << "the pressure house's lock";
        EXPECT_EQ(v.goodBad, e.goodBad) << "the good-and-bad house's lock";
        EXPECT_EQ(v.loops, e.loops);
        EXPECT_EQ(v.restarts, 0) << "the pilot lost a try";
        EXPECT_EQ(v.pieceLeft, e.pieceLeft) << "a gallery piece left behind";
    }

    // The save folder, read back as a new start of the game would read it.
    AllVignetteData progress = SaveGameData::LoadVignetteData(gm().HouseNames());
    for (const char* house : {"House2_Pressure", "House1_GoodBad"}) {
        const VignetteData* saved = progress.saved_Dictionary.find(house);
        ASSERT_NE(saved, nullptr) << house;
        EXPECT_EQ(*saved, (VignetteData{0, 3})) << house << ": every level won";
    }
    EXPECT_TRUE(SaveGameData::LoadVignetteTutorialCompletedData().completed);
    EXPECT_TRUE(SaveGameData::LoadOnboardingCompletedData().completed);
    EXPECT_TRUE(SaveGameData::LoadEndingCreditsViewedData().viewed);
    EXPECT_EQ(SaveGameData::LoadTiltSensitivityData(), std::nullopt)
        << "the tilt settings are saved only once the player changes them";
    EXPECT_EQ(SaveGameData::LoadVolumeData(), std::nullopt) << "and so is the volume";
    EXPECT_EQ(SaveGameData::LoadGalleryData().data,
              (std::vector<std::string>{"Pressure_Balloons", "Pressure_Sun", "Pressure_Fish",
                                        "Pressure_Boxes", "GoodBad_Teddy", "GoodBad_Hands",
                                        "GoodBad_Candy", "GoodBad_Stars"}))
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
