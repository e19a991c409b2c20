/*
 * Opens a panel, takes a picture, hides what lies beneath and takes another; any pixel inside the
 * panel's backing that changed means something showed through. The cases supply only object paths,
 * so a new panel needs no new code. The order matters: the panel is opened and its backing
 * measured before the first picture, and the objects beneath are hidden only after it.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "game/GameTest.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/ui/UISystem.h"
#include "render/RenderFixture.h"
#include "support/CaseName.h"
#include "support/ScreenSizeScope.h"

namespace nl::test {
namespace {

// A panel opened over a menu hides what lies under it: inside its backing the picture is the same
// whether the buttons and titles beneath are there or not.
struct PanelCase {
    const char* name;
    const char* scene;
    // A parent must come before its child, as a closed object can be reached only through a parent
    // that is already active.
    std::vector<const char*> open;   // made active, in order
    const char* backing;             // the panel's backing picture
    // None of these may hold the backing: hiding an object takes its children with it, and the
    // panel would vanish from the second picture.
    std::vector<const char*> under;  // what the panel lies over
};
NL_CASE_PRINTS_ITS_NAME(PanelCase)

class PanelBacking : public GameTest, public ::testing::WithParamInterface<PanelCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(GraphicsDevice::get().ensureContext()) << "needs SDL_VIDEODRIVER=offscreen";
        GameTest::SetUp();
    }
    std::string contentDir() const override { return NL_CONTENT_DIR; }
    std::string firstScene() const override { return GetParam().scene; }
    Image draw() {
        EXPECT_TRUE(engine->system<RenderSystem>()->renderFrame());
        return GraphicsDevice::get().readScreen();
    }
    // `find` sees active objects only; a closed panel is found through its parent.
    SceneObject* anyAt(const std::string& path) const {
        if (SceneObject* o = engine->find(path)) return o;
        std::size_t cut = path.rfind('/');
        // Only the last step of the path may be closed: for A/B/C the parent A/B must itself be
        // found. A path without a slash has no parent to look through, so a closed root object
        // gives null.
        SceneObject* parent =
            cut == std::string::npos ? nullptr : engine->find(path.substr(0, cut));
        if (!parent) return nullptr;
        for (Transform* c : parent->transform().children())
            if (c->object().name() == path.substr(cut + 1)) return &c->object();
        return nullptr;
    }
    void show(const char* path, bool on) {
        SceneObject* o = anyAt(path);
        ASSERT_NE(o, nullptr) << path;
        o->setActive(on);
    }

private:
    ScreenSizeScope screen_{800, 360};  // 20:9
};

TEST_P(PanelBacking, WhatLiesUnderAPanelDoesNotShowThroughIt) {
    const PanelCase& c = GetParam();
    // The condition is never true, so the full limit is run.
    runUntil([] { return false; }, 6);  // past the start menu and the glides in
    for (const char* path : c.open)
        ASSERT_NO_FATAL_FAILURE(show(path, true));
    frames(2);
    SceneObject* backing = engine->find(c.backing);
    ASSERT_NE(backing, nullptr) << c.backing;
    UIRect r;
    ASSERT_TRUE(engine->system<UISystem>()->screenRect(*backing, r));
    Image with = draw();
    // No frames are run between the two pictures, so animation cannot add differences of its own.
    for (const char* path : c.under)
        ASSERT_NO_FATAL_FAILURE(show(path, false));
    Image without = draw();
    std::string shot = saveForInspection(with, std::string("PanelBacking_") + c.name + ".png");
    // Inside the rounded corners and the border.
    int inset = static_cast<int>(std::min(r.width, r.height) * 0.12f);
    int h = with.height();
    int x0 = std::max(0, static_cast<int>(r.x) + inset);
    int x1 = std::min(with.width() - 1, static_cast<int>(r.x + r.width) - inset);
    // The rectangle counts from the bottom and the picture from the top, so the upper edge gives
    // y0. With h = 360, r.y = 60, a height of 200 and an inset of 24, the rows run from 124 to
    // 276.
    int y0 = std::max(0, h - static_cast<int>(r.y + r.height) + inset);
    int y1 = std::min(h - 1, h - static_cast<int>(r.y) - inset);
    int through = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            through += with.pixel(x, y) == without.pixel(x, y) ? 0 : 1;
    EXPECT_EQ(through, 0) << "pixels of what lies under " << c.backing
                          << " show through it; picture: " << shot;
}

constexpr const char* kPause = "GameManager/TiltSensiCanvas/PausePanel";

// In the second case the canvas, the pause panel and the explanation are opened one inside the
// other, and the explanation is its own backing. The card it covers is its sibling, so hiding the
// card leaves the explanation in place.
INSTANTIATE_TEST_SUITE_P(
    Menus, PanelBacking,
    ::testing::Values(PanelCase{"practice_over_the_main_menu",
                                "MainMenu",
                                {"Menu/PracticeMenu"},
                                "Menu/PracticeMenu/Box",
                                {"Menu/TitleGlow", "Menu/Title", "Menu/Subtitle", "Menu/Play",
                                 "Menu/Practice", "Menu/Quit", "Menu/Settings"}},
                      PanelCase{
                          "holding_upright_over_the_pause_panel",
                          "Vignette",
                          {"GameManager/TiltSensiCanvas", kPause,
                           "GameManager/TiltSensiCanvas/PausePanel/HoldingUprightExplainPanel"},
                          "GameManager/TiltSensiCanvas/PausePanel/HoldingUprightExplainPanel",
                          {"GameManager/TiltSensiCanvas/PausePanel/Card"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nl::test
