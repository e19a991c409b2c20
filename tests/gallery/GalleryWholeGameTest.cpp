#include <filesystem>

#include "core/SaveGameData.h"
#include "gallery/GalleryCanvas.h"
#include "gallery/GalleryCollectibleTrigger.h"
#include "gallery/GalleryManager.h"
#include "gallery/GalleryTrigger.h"
#include "game/WholeGame.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace nl::test {
namespace {

// The game from its first scene over a save folder with the map's tutorial done, played by the
// autopilot: the piece hidden on the dream map, picked up with its real envelope and animation.
class GalleryWholeGame : public WholeGame {
protected:
    // The start menu, play, the loading screen, then the map until the player may move.
    void toTheMap() {
        frame();
        runUntil([] { return false; }, 5);  // the start menu's animation
        click("Menu/Play");
        ASSERT_TRUE(runUntil([&] { return inScene("Vignette"); }, 10));
        ASSERT_TRUE(runUntil(playerMayMove, 8));
        runUntil([] { return false; }, 4);  // the camera's look over the map
    }
    // From the map through the pressure house's door, its bedroom and dream door into its first
    // dream, until the player may move there.
    void intoTheFirstPressureDream() {
        for (Vec2 waypoint : {Vec2{16, -0.5f}, Vec2{16, -3.5f}})
            ASSERT_TRUE(flyTo(waypoint, 0.6f)) << waypoint.x << ", " << waypoint.y;
        flyTo(at("House2_Pressure/Door"), 0.2f, 2);
        ASSERT_TRUE(runUntil([&] { return inScene("0_BedRoom"); }, 4));
        frame();
        ASSERT_NO_FATAL_FAILURE(theStarBringsThePlayerIn(5));
        ASSERT_NO_FATAL_FAILURE(throughTheDreamDoor());
        click("GameManager/NextLvlCanvas/Panel/Buttons/Next");
        ASSERT_TRUE(runUntil([&] { return inScene("P1_PressureWaves"); }, 3));
        ASSERT_TRUE(runUntil(playerMayMove, 6));
    }
    // Home from a dream through the pause panel, as a player leaves it.
    void homeThroughThePausePanel() {
        click("GameManager/TiltSensiCanvas/SettingButton");
        click("GameManager/TiltSensiCanvas/PausePanel/Card/Home");
        ASSERT_TRUE(runUntil([&] { return inScene("Vignette"); }, 4));
        ASSERT_TRUE(runUntil(playerMayMove, 8));
    }
    std::string slotPicture(int i) const {
        SceneObject* o = engine->find("GalleryCanvas/Group/Slots/Slot" + std::to_string(i));
        return o ? o->getComponent<UIImage>()->sprite : "hidden";
    }
};

TEST_F(GalleryWholeGame, AHiddenPieceComesToThePlayerBringsTheGalleryAndStaysCollected) {
    std::filesystem::copy_file(std::string(NL_TEST_DATA) + "/game/saves/TutorialCompleted.fun",
                               Paths::dataFolder() + "/TutorialCompleted.fun");
    newRun();
    toTheMap();
    ASSERT_TRUE(engine->find("GalleryPiece_Map"));
    Ref<GalleryCollectibleTrigger> piece =
        engine->find("GalleryPiece_Map")->getComponent<GalleryCollectibleTrigger>();
    GalleryTrigger* gallery = engine->find("GalleryObject/Trigger")->getComponent<GalleryTrigger>();
    Vec2 home = at("GalleryObject");
    ASSERT_FALSE(piece->collectible.IsCollected());

    recorder->clearRequests();
    flyTo(at("GalleryPiece_Map"), 0.3f, 15);
    ASSERT_TRUE(piece->isCollected)
        << "the player touched the envelope; it is at " << Player::ins->transform().position().x
        << ", " << Player::ins->transform().position().y << " in " << engine->sceneName();
    EXPECT_EQ(SaveGameData::LoadGalleryData().data, std::vector<std::string>{"Pressure_Balloons"});
    std::vector<std::string> sounds = played();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "collect"), sounds.end());
    ASSERT_TRUE(runUntil([&] { return piece->lerping; }, 3)) << "the envelope opened";
    ASSERT_TRUE(runUntil([&] { return !piece->object().activeFlag(); }, 5)) << "the flight ended";
    EXPECT_TRUE(gallery->lerpToPlayer);

    GalleryCanvas* screen = GalleryCanvas::instance.get();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(runUntil([&] { return screen->shown; }, 6)) << "the gallery came to the player";
    EXPECT_LT(Vec2::distance(at("GalleryObject"), Player::ins->transform().position().xy()),
              gallery->lerpTargetDistance);
    EXPECT_EQ(screen->pageIndex, 0);
    EXPECT_EQ(slotPicture(2), "gallery_pressure_balloons") << "the piece's own picture";
    EXPECT_EQ(slotPicture(0), "gallery_unknown");
    click("GalleryCanvas/Group/Slots/Slot2");
    EXPECT_EQ(engine->find("GalleryCanvas/Group/FullImage")->getComponent<UIImage>()->sprite,
              "gallery_pressure_balloons");
    click("GalleryCanvas/Group/FullImage");
    click("GalleryCanvas/Group/Home");
    ASSERT_TRUE(runUntil([&] { return !gallery->lerpHome; }, 4));
    EXPECT_NEAR(at("GalleryObject").x, home.x, 1e-3f);
    EXPECT_NEAR(at("GalleryObject").y, home.y, 1e-3f);

    // ---- a new run over the saved file
    newRun();
    toTheMap();
    EXPECT_FALSE(engine->find("GalleryPiece_Map")) << "a collected piece is gone";
    ASSERT_TRUE(GalleryManager::Instance());
    EXPECT_TRUE(GalleryCollectible::find("Pressure_Balloons")->IsCollected());
    flyTo(home, 0.3f, 15);
    ASSERT_TRUE(runUntil([&] { return GalleryCanvas::instance->shown; }, 2))
        << "flying into the gallery opens it";
    EXPECT_EQ(slotPicture(2), "gallery_pressure_balloons");
}

TEST_F(GalleryWholeGame, APieceFoundInADreamIsOnThePageTheGalleryBringsAndGoneFromTheDream) {
    std::filesystem::copy_file(std::string(NL_TEST_DATA) + "/game/saves/TutorialCompleted.fun",
                               Paths::dataFolder() + "/TutorialCompleted.fun");
    newRun();
    toTheMap();
    intoTheFirstPressureDream();
    ASSERT_TRUE(engine->find("GalleryPiece_Sun"));
    Ref<GalleryCollectibleTrigger> sun =
        engine->find("GalleryPiece_Sun")->getComponent<GalleryCollectibleTrigger>();
    EXPECT_FALSE(sun->isCollected) << "not on the way in";

    flyTo(at("GalleryPiece_Sun"), 0.3f, 10);
    ASSERT_TRUE(sun->isCollected) << "the player is at " << Player::ins->transform().position().x
                                  << ", " << Player::ins->transform().position().y;
    EXPECT_EQ(SaveGameData::LoadGalleryData().data, std::vector<std::string>{"Pressure_Sun"});
    ASSERT_TRUE(runUntil([&] { return !sun || !sun->object().activeFlag(); }, 5))
        << "opened and flown to the player";
    homeThroughThePausePanel();

    // The map's own piece brings the gallery, which shows the dream's drawing beside it.
    GalleryTrigger* gallery = engine->find("GalleryObject/Trigger")->getComponent<GalleryTrigger>();
    flyTo(at("GalleryPiece_Map"), 0.3f, 20);
    GalleryCanvas* screen = GalleryCanvas::instance.get();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(runUntil([&] { return screen->shown; }, 10)) << "the gallery came to the player";
    EXPECT_LT(Vec2::distance(at("GalleryObject"), Player::ins->transform().position().xy()),
              gallery->lerpTargetDistance);
    EXPECT_EQ(slotPicture(0), "gallery_pressure_sun");
    EXPECT_EQ(slotPicture(1), "gallery_unknown");
    EXPECT_EQ(slotPicture(2), "gallery_pressure_balloons");
    click("GalleryCanvas/Group/Slots/Slot0");
    EXPECT_EQ(engine->find("GalleryCanvas/Group/FullImage")->getComponent<UIImage>()->sprite,
              "gallery_pressure_sun");
    click("GalleryCanvas/Group/FullImage");
    click("GalleryCanvas/Group/Home");
    ASSERT_TRUE(runUntil([&] { return !gallery->lerpHome; }, 4));

    // ---- a new run over the saved file: kept, and no longer in the dream
    newRun();
    toTheMap();
    EXPECT_TRUE(GalleryCollectible::find("Pressure_Sun")->IsCollected());
    intoTheFirstPressureDream();
    SceneObject* again = engine->find("GalleryPiece_Sun");
    EXPECT_TRUE(!again || !again->activeInScene()) << "a collected piece is gone";
}

// The gallery as a player opens it on the map, one drawing found: each page names its house and
// counts the pages, each locked slot says where its drawing is found, and the full-size drawing
// has no page arrow over it.
TEST_F(GalleryWholeGame, PagesNameTheirHouseLockedSlotsSayWhereAndTheFullViewHidesTheArrows) {
    std::filesystem::copy_file(std::string(NL_TEST_DATA) + "/game/saves/TutorialCompleted.fun",
                               Paths::dataFolder() + "/TutorialCompleted.fun");
    newRun();
    toTheMap();
    GalleryManager::Instance()->CollectCollectible(*GalleryCollectible::find("Pressure_Balloons"));
    flyTo(at("GalleryObject"), 0.3f, 15);
    ASSERT_TRUE(runUntil([&] { return GalleryCanvas::instance->shown; }, 2));
    auto words = [&](const std::string& path) {
        SceneObject* o = engine->find(path);
        return o ? o->getComponent<UIText>()->text : std::string("(hidden)");
    };
    const std::string slots = "GalleryCanvas/Group/Slots/Slot";
    EXPECT_EQ(words("GalleryCanvas/Group/PageNumber/Text"), "The book house, page 1 of 2");
    EXPECT_EQ(words(slots + "0/Where"), "In the book house's first dream");
    EXPECT_EQ(words(slots + "2/Where"), "(hidden)") << "a drawing found says nothing";

    click(slots + "2");
    EXPECT_FALSE(engine->find("GalleryCanvas/Group/Next")) << "no arrow over the drawing";
    click("GalleryCanvas/Group/FullImage");
    ASSERT_TRUE(engine->find("GalleryCanvas/Group/Next")) << "back with the page";
    click("GalleryCanvas/Group/Next");
    EXPECT_EQ(words("GalleryCanvas/Group/PageNumber/Text"), "The candy house, page 2 of 2");
    EXPECT_EQ(words(slots + "0/Where"), "In a dream of the candy house");
    EXPECT_EQ(words(slots + "3/Where"), "In the sky of the ending");
}

}  // namespace
}  // namespace nl::test
