/*
 * Opens the game's scenes at several screen shapes, waits until the play or menu has settled, and
 * compares screen rectangles. The canvases are walked down to their sized elements, and world
 * things such as houses and the player's spawn are projected through the main camera, so both are
 * in pixels from the bottom left. Elements are then checked pair by pair against one another and
 * against those things. The scene must be open and its camera in place before anything is
 * measured, since the boxes are plain values that do not follow later movement.
 */
#include <string>
#include <vector>

#include "core/AllVignetteData.h"
#include "core/SaveGameData.h"
#include "core/VignetteTutorialCompleted.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UIText.h"
#include "render/RenderFixture.h"
#include "support/DeviceControlsScope.h"
#include "support/PlayTest.h"
#include "support/ScreenSize.h"
#include "support/ScreenSizeScope.h"

namespace nl::test {
namespace {

// The screen as a player meets it in each scene, at each screen shape: the buttons, counters and
// hints over the play never lie over one another, over the spot where the dreamwalker comes in,
// or over a house or the menu's pictures.
struct SceneThing {
    // The pointer is kept, not the text: sprite() stores the very path it is given, so callers
    // pass string literals.
    const char* name;
    UIRect box;  // pixels, from the bottom left
};

class HudLayout : public PlayTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        ASSERT_TRUE(GraphicsDevice::get().ensureContext()) << "needs SDL_VIDEODRIVER=offscreen";
        PlayTest::SetUp();
    }
    std::string firstScene() const override { return "EngineDemo"; }

    // An ASSERT in a helper ends only the helper, so the tests wrap this call in
    // ASSERT_NO_FATAL_FAILURE to stop when the scene does not load.
    void open(const char* scene) {
        ASSERT_TRUE(engine->loadSceneNow(scene));
        frame();
    }
    // A world rectangle on the screen.
    static UIRect onScreen(Vec2 lo, Vec2 hi) {
        Camera* cam = Camera::main();
        Vec3 a = cam->worldToScreen(Vec3(lo)), b = cam->worldToScreen(Vec3(hi));
        // The smaller coordinate becomes the origin and the differences lose their sign, so the
        // rectangle never has a negative width or height, whichever way round the corners come
        // out.
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    }
    SceneThing sprite(const char* path) const {
        SceneObject* o = engine->find(path);
        EXPECT_NE(o, nullptr) << path;
        if (!o || !o->getComponent<SpriteRenderer>()) return {path, {}};
        Vec3 s = o->transform().worldScale();
        Vec2 half = o->getComponent<SpriteRenderer>()->drawnSize() / 2;
        // A mirrored sprite has a negative scale; without the absolute value its low and high
        // corners would change places.
        half = {half.x * std::fabs(s.x), half.y * std::fabs(s.y)};
        Vec2 c = o->transform().position().xy();
        return {path, onScreen(c - half, c + half)};
    }
    // Where the dreamwalker comes in, with room for its glow.
    SceneThing spawn() const {
        Vec2 c = playerAt();
        return {"the dreamwalker's spawn", onScreen(c - Vec2{0.6f, 0.6f}, c + Vec2{0.6f, 0.6f})};
    }

    // The HUD: on every canvas shown, the first element of each branch that has a size of its
    // own (stretched elements are frames, gone through), counted if anything in it is drawn.
    struct Element {
        std::string path;
        UIRect box;
    };
    // A canvas that is not active is skipped with its whole branch. The canvas object itself is
    // never an element; the walk starts at its children.
    std::vector<Element> hud() const {
        std::vector<Element> out;
        for (Canvas* canvas : engine->system<UISystem>()->canvasesInOrder())
            if (canvas->object().activeInScene())
                for (Transform* c : canvas->object().transform().children())
                    collect(c->object(), out);
        return out;
    }
    // The controls of an open panel.
    std::vector<Element> within(const std::string& panel) const {
        // Starting at the panel's children keeps the panel itself off the list, where it would
        // stand as one single element in place of its controls.
        std::vector<Element> out;
        SceneObject* o = engine->find(panel);
        EXPECT_NE(o, nullptr) << panel;
        if (o)
            for (Transform* c : o->transform().children())
                collect(c->object(), out);
        return out;
    }
    // Looks through the branch depth first and stops at the first thing visible. Empty text or a
    // colour with zero alpha does not count by itself, yet a child below it still can; an inactive
    // object rules out its whole branch.
    static bool draws(const SceneObject& o) {
        if (!o.activeInScene()) return false;
        if (auto* t = o.getComponent<UIText>(); t && !t->text.empty() && t->color.a > 0)
            return true;
        if (auto* i = o.getComponent<UIImage>(); i && i->color.a > 0) return true;
        for (Transform* c : o.transform().children())
            if (draws(c->object())) return true;
        return false;
    }
    void collect(SceneObject& o, std::vector<Element>& out) const {
        // An object with "Glow" in its name is passed over together with all its children, so its
        // soft surround is not measured as an element.
        if (!o.activeInScene() || o.name().find("Glow") != std::string::npos) return;
        UILayout* l = o.getComponent<UILayout>();
        // Anchors that differ on either axis are enough: low (0, 0.5) with high (1, 0.5) is
        // stretched, by x alone.
        bool stretched =
            l && (l->anchorLow.x != l->anchorHigh.x || l->anchorLow.y != l->anchorHigh.y);
        // A sized element ends the walk down its branch, recorded or not. A button and its label
        // are thus one element and are not compared with each other.
        if (l && !stretched) {
            UIRect r;
            if (draws(o) && engine->system<UISystem>()->screenRect(o, r))
                out.push_back({o.path(), r});
            return;
        }
        // Reached by stretched frames and by objects with no layout: neither is recorded, but
        // their children may be.
        for (Transform* c : o.transform().children())
            collect(c->object(), out);
    }
    static std::string text(const UIRect& r) {
        return "[" + std::to_string(int(r.x)) + ", " + std::to_string(int(r.y)) + ", " +
               std::to_string(int(r.width)) + " x " + std::to_string(int(r.height)) + "]";
    }
    // One wholly inside the other: a backing and the text it backs, one element in two parts.
    static bool backs(const UIRect& a, const UIRect& b) {
        // One pixel of play on each side lets a text that sticks out of its backing by a rounding
        // error still count as inside.
        auto inside = [](const UIRect& in, const UIRect& out) {
            return in.x >= out.x - 1 && in.y >= out.y - 1 &&
                   in.x + in.width <= out.x + out.width + 1 &&
                   in.y + in.height <= out.y + out.height + 1;
        };
        return inside(a, b) || inside(b, a);
    }
    // Both axes must share more than the slack. A box from x = 0 with width 100 is apart from one
    // starting at 99, since 99 + 1 < 100 is false, but overlaps one starting at 98 if their rows
    // meet too.
    static bool overlap(const UIRect& a, const UIRect& b) {
        const float slack = 1;  // a shared edge is not an overlap
        return a.x + slack < b.x + b.width && b.x + slack < a.x + a.width &&
               a.y + slack < b.y + b.height && b.y + slack < a.y + a.height;
    }
    void expectApart(const std::vector<SceneThing>& things) {
        expectApart(hud(), things);
        // A picture of what was measured, for whoever changes the layout to look at.
        EXPECT_TRUE(engine->system<RenderSystem>()->renderFrame());
        saveForInspection(GraphicsDevice::get().readScreen(),
                          "HudLayout_" + engine->sceneName() + "_" + GetParam().name + ".png");
    }
    void expectApart(const std::vector<Element>& elements, const std::vector<SceneThing>& things) {
        // With no elements the loops below would check nothing and the test would pass, so an
        // empty list is a failure.
        EXPECT_FALSE(elements.empty());
        for (std::size_t i = 0; i < elements.size(); ++i) {
            // Starting at i + 1 takes each pair once and never an element with itself. Nesting is
            // forgiven here but not against the things below: a button wholly inside the spawn box
            // still fails.
            for (std::size_t j = i + 1; j < elements.size(); ++j)
                EXPECT_FALSE(overlap(elements[i].box, elements[j].box) &&
                             !backs(elements[i].box, elements[j].box))
                    << elements[i].path << " " << text(elements[i].box) << " lies over "
                    << elements[j].path << " " << text(elements[j].box);
            for (const SceneThing& t : things)
                EXPECT_FALSE(overlap(elements[i].box, t.box))
                    << elements[i].path << " " << text(elements[i].box) << " lies over " << t.name
                    << " " << text(t.box);
        }
    }
    void writeFinishedProgress() {
        AllVignetteData progress;
        for (const char* house : {"House2_Pressure", "House1_GoodBad"})
            progress.saved_Dictionary.Add(house, VignetteData{0, 3});
        ASSERT_TRUE(SaveGameData::SaveVignetteData(progress));
        ASSERT_TRUE(SaveGameData::SaveVignetteTutorialCompleted({true}));
    }
    void untilThePlayerMayMove() {
        ASSERT_TRUE(runUntil(playerMayMove, 20)) << "the dreamwalker comes in";
    }

private:
    ScreenSizeScope screen_{GetParam().width, GetParam().height};
};

// The menu's picture of the book stack and the house on the far hill, in world units.
const Vec2 kBooksLow{2.52f, -1.86f}, kBooksHigh{3.8f, -0.7f};
const Vec2 kHouseLow{4.65f, -1.88f}, kHouseHigh{6.2f, -0.45f};

TEST_P(HudLayout, TheMainMenuKeepsItsButtonsOffItsPictures) {
    ASSERT_NO_FATAL_FAILURE(open("MainMenu"));
    // The condition never holds, so this runs to its limit and lets the menu's opening movement
    // finish; the result is of no use and is ignored.
    runUntil([] { return false; }, 6);
    expectApart({{"the book stack", onScreen(kBooksLow, kBooksHigh)},
                 {"the house", onScreen(kHouseLow, kHouseHigh)},
                 sprite("Dreamwalker/Body")});
}

TEST_P(HudLayout, TheMapKeepsItsHudOffTheHousesAndTheSpawn) {
    // The first visit has to come first: the finished progress is saved in the second round,
    // before the scene is loaded again.
    for (bool finished : {false, true}) {
        SCOPED_TRACE(finished ? "both houses finished" : "a first visit");
        if (finished) {
            ASSERT_NO_FATAL_FAILURE(writeFinishedProgress());
        }
        newRun();
        ASSERT_NO_FATAL_FAILURE(open("Vignette"));
        ASSERT_NO_FATAL_FAILURE(untilThePlayerMayMove());
        frames(60);  // the camera has come to the dreamwalker: the spawn view
        std::vector<SceneThing> things{spawn()};
        if (finished) {
            // The houses are measured only in the finished round; on a first visit the spawn is
            // the one thing the HUD is held against.
            for (const char* house : {"House2_Pressure", "House1_GoodBad"})
                things.push_back(sprite(house));
        }
        expectApart(things);
    }
}

TEST_P(HudLayout, TheLessonKeepsItsHudOffTheSpawn) {
    ASSERT_NO_FATAL_FAILURE(open("TiltOnboarding"));
    // The start button is clicked only if it is there, so the test works with or without the
    // opening panel.
    if (engine->find("TiltOnboardingCanvas/Panel/Start")) click("TiltOnboardingCanvas/Panel/Start");
    ASSERT_NO_FATAL_FAILURE(untilThePlayerMayMove());
    expectApart({spawn()});
}

TEST_P(HudLayout, EachLevelKeepsItsHudApartAndOffTheSpawn) {
    // Each level gets a new run, and the trace puts the scene's name into a failure message. A
    // fatal failure in one level ends the test, leaving the later ones unchecked.
    for (const char* scene : {"1_SaveChild", "2_HandsCave", "3_CandyChase", "P1_PressureWaves",
                              "P2_Underwater", "P3_Balance", "StarTrial", "ExamWalls"}) {
        SCOPED_TRACE(scene);
        newRun();
        ASSERT_NO_FATAL_FAILURE(open(scene));
        ASSERT_NO_FATAL_FAILURE(untilThePlayerMayMove());
        expectApart({spawn()});
    }
}

TEST_P(HudLayout, EachBedroomKeepsItsHudOffTheSpawn) {
    // The names differ only in the case of one letter; each is opened in a run of its own.
    for (const char* scene : {"0_BedRoom", "0_Bedroom"}) {
        SCOPED_TRACE(scene);
        newRun();
        ASSERT_NO_FATAL_FAILURE(open(scene));
        ASSERT_NO_FATAL_FAILURE(theStarBringsThePlayerIn(3));
        expectApart({spawn()});
    }
}

// On a phone, whose panel has the touch steering toggle too.
TEST_P(HudLayout, ThePausePanelsControlsLieApart) {
    // Set before the scene is opened and held to the end of the test, so the panel is both built
    // and measured with phone controls.
    DeviceControlsScope phone(Device::Controls::PhoneTilt);
    ASSERT_NO_FATAL_FAILURE(open("Vignette"));
    ASSERT_NO_FATAL_FAILURE(untilThePlayerMayMove());
    click("GameManager/TiltSensiCanvas/SettingButton");
    frame();
    // Called with the card's children instead of hud(), so the HUD behind the panel is not
    // compared with it. With no things given, only the controls are checked against one another.
    expectApart(within("GameManager/TiltSensiCanvas/PausePanel/Card"), {});
}

INSTANTIATE_TEST_SUITE_P(GameScenes, HudLayout,
                         ::testing::Values(ScreenSize{"4x3", 1024, 768},
                                           ScreenSize{"16x9", 1280, 720},
                                           ScreenSize{"20x9", 2400, 1080},
                                           ScreenSize{"21x9", 2520, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nl::test
