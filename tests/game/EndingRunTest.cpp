#include <algorithm>
#include <string>
#include <vector>

#include "autoplay/GalleryPickup.h"
#include "core/SaveGameData.h"
#include "gallery/GalleryManager.h"
#include "game/WholeGame.h"

namespace nl::test {
namespace {

constexpr const char* kEndingPiece = "GoodBad_Stars";

// The game as a player who has won every level plays it: from the first scene through the
// window of the finished good-and-bad house into the ending, and back to the map.
class EndingRun : public WholeGame {
protected:
    bool shown(const std::string& path) const {
        SceneObject* o = engine->find(path);
        return o && o->activeInScene();
    }
    std::string text(const std::string& path) const {
        SceneObject* o = engine->find(path);
        UIText* t = o ? o->getComponent<UIText>() : nullptr;
        return t ? t->text : std::string();
    }
    bool endingPieceCollected() const {
        const auto& data = GalleryManager::Instance()->dataWrapper.data;
        return std::find(data.begin(), data.end(), kEndingPiece) != data.end();
    }
    // The map's way to the ending: its banner and the beacon over the house.
    bool mapShowsTheWay() const {
        return shown("MapCanvas/EndingWay/Banner") && shown("House1_GoodBad/EndingBeacon");
    }
    // From the map through the good-and-bad house's door, then to its happy room's open window;
    // the room's captions as they read on the way.
    void intoTheHappyRoomAndOutOfTheWindow(std::vector<std::string>& captions) {
        ASSERT_NO_FATAL_FAILURE(intoTheFinishedHouse());
        EXPECT_TRUE(engine->find("HappyDreamer"));
        EXPECT_TRUE(engine->find("OpenWindow"));
        EXPECT_TRUE(brokenListeners().empty()) << ::testing::PrintToString(brokenListeners());
        frame();
        captions = {text("BedroomCanvas/Hint/Text")};
        ASSERT_NO_FATAL_FAILURE(theStarBringsThePlayerIn(3));
        frame();
        captions.push_back(text("BedroomCanvas/FlyHint/Text"));
        flyTo(at("OpenWindow"), 0.3f, 10);
    }
    // In the ending: the title frees the piece, which comes to the player, then the empty star
    // says thank you.
    void playTheEndingOut() {
        ASSERT_TRUE(runUntil(playerMayMove, 5));
        ASSERT_TRUE(flyTo(at("Title"), 0.5f)) << "the title";
        PilotHand hand(*engine);
        ASSERT_TRUE(runUntil([&] { return !GalleryPickup::fetch(hand); }, 20)) << "the piece";
        EXPECT_TRUE(endingPieceCollected());
        ASSERT_TRUE(runUntil(
            [&] {
                hand.steer(at("EndPoint"), 0);
                return shown("ThankyouCanvas");
            },
            20))
            << "the thank-you screen";
        hand.lieFlat();
    }
};

TEST_F(EndingRun, AnEndingLeftEarlyIsThereAgainThroughTheWindowUntilItsPieceIsCollected) {
    writeFinishedProgress();
    newRun();
    LogCapture log;
    startAndPlay(1);
    EXPECT_EQ(gm().GetVignetteHouseLockState("House1_GoodBad"), 2);
    EXPECT_TRUE(brokenListeners().empty()) << ::testing::PrintToString(brokenListeners());
    EXPECT_TRUE(mapShowsTheWay()) << "both houses done, the ending unseen";

    // The open house's door draws the player into the happy room, whose window leads on; both of
    // its captions say so.
    std::vector<std::string> captions;
    intoTheHappyRoomAndOutOfTheWindow(captions);
    EXPECT_EQ(captions,
              (std::vector<std::string>{
                  "The window is open: tap the nightlight's star to call the dreamwalker.",
                  "Tilt to fly into a jar to play a dream again or out of the open window "
                  "to the ending."}));
    ASSERT_TRUE(runUntil([&] { return inScene("EndingScene"); }, 3)) << "the window leads on";
    frame();
    frame();
    EXPECT_TRUE(brokenListeners().empty()) << ::testing::PrintToString(brokenListeners());
    EXPECT_TRUE(playing("title"));

    // "Back to the dream map" at once, before the title: the button's sound, the credits marked
    // seen and saved, the map, which still shows the way, as the ending's piece is missing.
    recorder->clearRequests();
    click("EndingCanvas/Home");
    EXPECT_EQ(played(), (std::vector<std::string>{"button"}));
    EXPECT_TRUE(SaveGameData::LoadEndingCreditsViewedData().viewed);
    ASSERT_TRUE(runUntil([&] { return inScene("Vignette"); }, 2));
    frame();
    EXPECT_TRUE(mapShowsTheWay()) << "the ending's piece is still missing";

    // The same window leads to the ending again, where the piece is freed and collected.
    intoTheHappyRoomAndOutOfTheWindow(captions);
    EXPECT_EQ(captions.back(),
              "Tilt to fly into a jar to play a dream again or out of the open window to the "
              "ending.");
    ASSERT_TRUE(runUntil([&] { return inScene("EndingScene"); }, 3)) << "into the ending again";
    ASSERT_NO_FATAL_FAILURE(playTheEndingOut());
    EXPECT_EQ(SaveGameData::LoadGalleryData().data.back(), kEndingPiece);
    ASSERT_TRUE(runUntil([&] { return shown("ThankyouCanvas/Panel/Home"); }, 4))
        << "the panel's button, once the dreamwalker is a star";
    click("ThankyouCanvas/Panel/Home");
    ASSERT_TRUE(runUntil([&] { return inScene("Vignette"); }, 2));
    frame();
    EXPECT_FALSE(shown("MapCanvas/EndingWay/Banner")) << "nothing is owed any more";
    EXPECT_FALSE(shown("House1_GoodBad/EndingBeacon"));

    // With the credits seen and the piece collected, the window leads back to the map.
    intoTheHappyRoomAndOutOfTheWindow(captions);
    EXPECT_EQ(captions.back(),
              "Tilt to fly into a jar to play a dream again or out of the open window.");
    EXPECT_TRUE(runUntil([&] { return inScene("Vignette"); }, 3)) << "not into the ending again";
    frames(60);
    EXPECT_EQ(log.count(LogLevel::Warning) + log.count(LogLevel::Error), 0) << log.text();
}

// The way to the ending stays on the map for as long as the ending is owed, and a house not yet
// completed shows neither the way nor, in its bedroom, an open window.
TEST_F(EndingRun, TheMapShowsTheWayOnlyWhileTheEndingIsOwed) {
    struct Case {
        const char* name;
        int goodBadLevels;
        bool creditsViewed;
        bool pieceCollected;
        bool wayShown;
    } cases[] = {
        {"the last house not done", 2, false, false, false},
        {"both done, the ending unseen", 3, false, false, true},
        {"the credits seen, the piece missing", 3, true, false, true},
        {"the piece collected, the credits unseen", 3, false, true, true},
        {"both seen and collected", 3, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AllVignetteData progress;
        progress.saved_Dictionary.Add("House2_Pressure", VignetteData{0, 3});
        progress.saved_Dictionary.Add("House1_GoodBad", VignetteData{0, c.goodBadLevels});
        ASSERT_TRUE(SaveGameData::SaveVignetteData(progress));
        ASSERT_TRUE(SaveGameData::SaveVignetteTutorialCompleted({true}));
        ASSERT_TRUE(SaveGameData::SaveEndingCreditsViewed({c.creditsViewed}));
        GalleryCollectibleDataWrapper pieces;
        if (c.pieceCollected) pieces.data = {kEndingPiece};
        ASSERT_TRUE(SaveGameData::SaveGalleryData(pieces));
        newRun();
        startAndPlay(1);
        EXPECT_EQ(mapShowsTheWay(), c.wayShown);
    }
}

}  // namespace
}  // namespace nl::test
