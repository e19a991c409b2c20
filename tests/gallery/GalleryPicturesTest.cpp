/*
 * Draws the gallery screen, the thank-you screen and the title's fireworks with the real content
 * at two screen shapes, and saves a picture of each state. Beside the pictures, it measures the
 * layout through the UI system's pixel rectangles and asks raycasts what a tap would hit. The
 * tests first bring the game to the wanted state by saved data, button clicks or moving the
 * player's body, then run enough frames for fades and animations before taking the shot.
 */
#include <string>
#include <vector>

#include "core/SaveGameData.h"
#include "gallery/GalleryCanvas.h"
#include "gallery/GalleryCollectibleTrigger.h"
#include "gallery/PlayerCompleteWholeGame.h"
#include "gallery/TitleTouchedBehavior.h"
#include "game/GameTest.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UISystem.h"
#include "render/RenderFixture.h"
#include "support/ScreenSize.h"

namespace nl::test {
namespace {

// The gallery screen over the dream map and the ending's thank-you screen, drawn on a phone's
// screen and on a tablet's and saved for a look: everything of them on the screen, nothing lying
// over anything else.
class GalleryPictures : public GameTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    // The size is set before the game starts, so its first layout already uses the tested shape.
    // The old size is kept first, because Screen is shared by the whole process.
    void SetUp() override {
        savedW_ = Screen::width();
        savedH_ = Screen::height();
        Screen::setSize(GetParam().width, GetParam().height);
        ASSERT_TRUE(GraphicsDevice::get().ensureContext()) << "needs SDL_VIDEODRIVER=offscreen";
        GameTest::SetUp();
    }
    // The game is shut down while the tested size still holds, and only then does the old size
    // come back.
    void TearDown() override {
        GameTest::TearDown();
        Screen::setSize(savedW_, savedH_);
    }
    std::string contentDir() const override { return NL_CONTENT_DIR; }
    std::string firstScene() const override { return "Vignette"; }

    // Renders one frame itself and then reads the screen, so the picture shows the state at the
    // call. The result goes into failure messages to point at the picture; the file name carries
    // the shape, as in gallery-20x9-page1.png, so the two runs do not overwrite each other.
    std::string shot(const std::string& what) {
        EXPECT_TRUE(engine->system<RenderSystem>()->renderFrame());
        return saveForInspection(GraphicsDevice::get().readScreen(),
                                 std::string("gallery-") + GetParam().name + "-" + what + ".png");
    }
    // A missing object or one without a screen rectangle fails the test but does not stop it: the
    // default rectangle is returned and the caller goes on.
    UIRect rectOf(const std::string& path) const {
        UIRect r;
        SceneObject* o = engine->find(path);
        EXPECT_NE(o, nullptr) << path;
        EXPECT_TRUE(o && engine->system<UISystem>()->screenRect(*o, r)) << path;
        return r;
    }
    // Allows a pixel for rounding. With a spanning 0 to 100, a neighbour starting at 99 does not
    // overlap (99 < 99 is false), while one starting at 98 does, provided they also meet
    // vertically.
    static bool overlap(const UIRect& a, const UIRect& b) {
        return a.x < b.x + b.width - 1 && b.x < a.x + a.width - 1 && a.y < b.y + b.height - 1 &&
               b.y < a.y + a.height - 1;
    }
    // Each of the paths whole on the screen, and none over another.
    void expectLaidOut(const std::vector<std::string>& paths, const std::string& picture) const {
        std::vector<UIRect> rects;
        for (const std::string& p : paths) {
            UIRect r = rectOf(p);
            // The same one pixel of slack applies at each edge of the screen.
            EXPECT_TRUE(r.x >= -1 && r.y >= -1 && r.x + r.width <= Screen::width() + 1 &&
                        r.y + r.height <= Screen::height() + 1)
                << p << " leaves the screen: " << r.x << ", " << r.y << " size " << r.width << " x "
                << r.height << "; picture: " << picture;
            rects.push_back(r);
        }
        // Starting j after i compares each pair once and never a part with itself. Paths that lie
        // inside one another must therefore not be passed together.
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j)
                EXPECT_FALSE(overlap(rects[i], rects[j]))
                    << paths[i] << " lies over " << paths[j] << "; picture: " << picture;
    }
    // A slot that cannot be found gives the word "hidden", which matches no expected sprite and so
    // shows up in the failure message.
    std::string slotPicture(int i) const {
        SceneObject* o = engine->find("GalleryCanvas/Group/Slots/Slot" + std::to_string(i));
        return o ? o->getComponent<UIImage>()->sprite : "hidden";
    }

private:
    int savedW_ = 0, savedH_ = 0;
};

// The parts present on both pages. Next and Back are left out, since the tests add Next for the
// first page and Back for the second.
const std::vector<std::string> kScreenParts = {
    "GalleryCanvas/Group/Title",       "GalleryCanvas/Group/Slots/Slot0",
    "GalleryCanvas/Group/Slots/Slot1", "GalleryCanvas/Group/Slots/Slot2",
    "GalleryCanvas/Group/Slots/Slot3", "GalleryCanvas/Group/Home",
    "GalleryCanvas/Group/PageNumber",
};

TEST_P(GalleryPictures, TheScreenWithFoundAndMissingDrawingsAndTheFullSizeView) {
    GalleryCollectibleDataWrapper found;
    found.data = {"Pressure_Sun", "Pressure_Balloons"};
    // Written before newRun, so that the new run starts with these two pieces already found.
    ASSERT_TRUE(SaveGameData::SaveGalleryData(found));
    newRun();
    frames(120);
    GalleryCanvas::ShowGalleryCanvas();
    frames(60);  // the fade in
    std::string page1 = shot("page1");
    // Found pieces keep their own places and leave gaps between them: slots 0 and 2 show drawings
    // while 1 and 3 stay unknown, rather than the two moving up together.
    EXPECT_EQ(slotPicture(0), "gallery_pressure_sun") << page1;
    EXPECT_EQ(slotPicture(1), "gallery_unknown");
    EXPECT_EQ(slotPicture(2), "gallery_pressure_balloons");
    EXPECT_EQ(slotPicture(3), "gallery_unknown");
    std::vector<std::string> parts = kScreenParts;
    parts.push_back("GalleryCanvas/Group/Next");
    expectLaidOut(parts, page1);

    engine->find("GalleryCanvas/Group/Next")->getComponent<UIButton>()->click();
    frames(2);
    std::string page2 = shot("page2");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(slotPicture(i), "gallery_unknown") << "nothing of the second child yet";
    parts = kScreenParts;
    parts.push_back("GalleryCanvas/Group/Back");
    expectLaidOut(parts, page2);

    engine->find("GalleryCanvas/Group/Back")->getComponent<UIButton>()->click();
    // Slot 0 of the first page holds a found drawing, which is why the test goes back from the
    // second page before opening the full-size view.
    engine->find("GalleryCanvas/Group/Slots/Slot0")->getComponent<UIButton>()->click();
    frames(2);
    std::string full = shot("full");
    // Passed alone, because the view is meant to cover the page and would fail the overlap check
    // against its parts.
    expectLaidOut({"GalleryCanvas/Group/FullImage"}, full);
    EXPECT_EQ(engine->system<UISystem>()->raycast(rectOf("GalleryCanvas/Group/FullImage").center()),
              engine->find("GalleryCanvas/Group/FullImage"))
        << "the full-size view lies over the page, and a tap on it closes it; picture: " << full;
}

TEST_P(GalleryPictures, TheThankYouScreen) {
    engine->loadScene("EndingScene");
    frames(240);
    auto* end = engine->findComponent<PlayerCompleteWholeGame>();
    ASSERT_NE(end, nullptr);
    ASSERT_TRUE(Player::ins);
    // Puts the body straight onto the end point instead of flying there; the touch itself still
    // has to happen in the frames that follow, as the check of touched confirms.
    Player::ins->playerRb->setPosition(end->transform().position().xy());
    frames(200);  // the star moment, then the thanks fade in
    ASSERT_TRUE(end->touched);
    std::string thanks = shot("thanks");
    // The panel is checked apart from its contents, which necessarily lie over it.
    expectLaidOut({"ThankyouCanvas/Panel"}, thanks);
    EXPECT_FALSE(engine->find("EndingCanvas/Home")) << "one way home, the panel's";
    const std::vector<std::string> inside = {
        "ThankyouCanvas/Panel/Title", "ThankyouCanvas/Panel/Line", "ThankyouCanvas/Panel/Credits",
        "ThankyouCanvas/Panel/Home"};
    expectLaidOut(inside, thanks);
    UIRect panel = rectOf("ThankyouCanvas/Panel");
    for (const std::string& part : inside) {
        UIRect r = rectOf(part);
        // Both rectangles are upright, so having the two opposite corners inside means the whole
        // part is inside.
        EXPECT_TRUE(panel.contains(r.min()) && panel.contains(r.max()))
            << part << " leaves its panel; picture: " << thanks;
    }
    UISystem* ui = engine->system<UISystem>();
    const char* home = "ThankyouCanvas/Panel/Home";
    // The hit must be the button itself: anything lying over its centre that takes taps would be
    // returned instead.
    EXPECT_EQ(ui->raycast(rectOf(home).center()), engine->find(home))
        << home << " takes a tap under the thanks; picture: " << thanks;
}

TEST_P(GalleryPictures, TheTitlesFireworksAndItsDrawingOnTheWay) {
    engine->loadScene("EndingScene");
    frames(240);
    auto* title = engine->findComponent<TitleTouchedBehavior>();
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(Player::ins);
    // Beside the title's centre but still close enough to touch it, as the assertion below
    // confirms.
    Player::ins->playerRb->setPosition(title->transform().position().xy() + Vec2{1.5f, -0.4f});
    // Short enough to catch the drawing on its way, where a longer wait would show only the
    // outcome.
    frames(50);
    ASSERT_TRUE(title->touched);
    std::string fireworks = shot("fireworks");
    UIRect screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    for (const char* thing : {"Title", "GalleryPiece_Stars", "EndPoint"}) {
        // Only each object's position is tested, so a wide one may still reach past the edge; the
        // picture is there to show that.
        Vec3 at = Camera::main()->worldToScreen(engine->find(thing)->transform().position());
        EXPECT_TRUE(screen.contains({at.x, at.y})) << thing << " is off the screen; " << fireworks;
    }
}

// A long phone and a squarer tablet, one wide and one tall for its width, so that parts anchored
// to different edges are tried both far apart and close together.
INSTANTIATE_TEST_SUITE_P(Shapes, GalleryPictures,
                         ::testing::Values(ScreenSize{"20x9", 2000, 900},
                                           ScreenSize{"4x3", 1600, 1200}));

}  // namespace
}  // namespace nl::test
