#include <cmath>
#include <sstream>

#include "camera/CameraPan.h"
#include "core/LoadScreen.h"
#include "game/GameTest.h"
#include "map/BedroomUI.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UISystem.h"
#include "render/RenderFixture.h"
#include "scenes/GameScenes.h"
#include "support/DeviceControlsScope.h"
#include "tilt/TiltSensitivityUI.h"

namespace nl::test {
namespace {

// Tablets are 4:3, phones about 20:9, desktops 16:9 to 21:9.
struct Shape {
    const char* name;
    int width, height;
};
constexpr Shape kShapes[] = {
    {"4x3", 720, 540}, {"16x9", 960, 540}, {"2x1", 1080, 540}, {"21x9", 1260, 540}};

struct ShapeCase {
    std::string scene;
    Shape shape;
};
void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << testNameOf(c.scene) << "_" << c.shape.name;
}

std::vector<ShapeCase> shapeCases() {
    std::vector<ShapeCase> out;
    for (const std::string& scene : gameScenesOfTheBuildOrder())
        for (const Shape& shape : kShapes)
            out.push_back({scene, shape});
    return out;
}

// Each game scene drawn at each screen shape, and at every place its camera can go: nothing but
// its art shows at the edges, and what the player needs stays on the screen.
class ScreenShape : public GameTest, public ::testing::WithParamInterface<ShapeCase> {
protected:
    void SetUp() override {
        savedWidth_ = Screen::width();
        savedHeight_ = Screen::height();
        Screen::setSize(GetParam().shape.width, GetParam().shape.height);
        ASSERT_TRUE(GraphicsDevice::get().ensureContext()) << "needs SDL_VIDEODRIVER=offscreen";
        GameTest::SetUp();
        // The loading screen would move on to the map while we look at it, and the title overlay
        // (shown once a run) would hide the menu.
        if (LoadScreen* load = engine->findComponent<LoadScreen>()) load->setEnabled(false);
        if (GameManager::ins) GameManager::ins->neverDone = false;
        frames(180);
        ASSERT_EQ(engine->sceneName(), GetParam().scene);
    }
    void TearDown() override {
        GameTest::TearDown();
        Screen::setSize(savedWidth_, savedHeight_);
    }
    std::string contentDir() const override { return NL_CONTENT_DIR; }
    std::string firstScene() const override { return GetParam().scene; }

    // Where the main camera can be: where it stands now and, for a camera that pans, the corners
    // of the rectangle it keeps to.
    std::vector<Vec3> cameraPlaces(Camera& camera) const {
        Vec3 now = camera.transform().position();
        std::vector<Vec3> places{now};
        if (auto* pan = camera.getComponent<CameraPan>())
            for (float x : {pan->xMin, pan->xMax})
                for (float y : {pan->yMin, pan->yMax})
                    places.push_back({x, y, now.z});
        return places;
    }
    // The border pixels that show the camera's background colour, as "x,y" for the message.
    static std::vector<std::string> bareBorder(const Image& shot, Color clear) {
        auto channel = [](float c) { return static_cast<int>(std::lround(c * 255)); };
        int r = channel(clear.r), g = channel(clear.g), b = channel(clear.b);
        std::vector<std::string> bare;
        auto look = [&](int x, int y) {
            Image::Rgba p = shot.pixel(x, y);
            if (std::abs(p.r - r) <= 3 && std::abs(p.g - g) <= 3 && std::abs(p.b - b) <= 3)
                bare.push_back(std::to_string(x) + "," + std::to_string(y));
        };
        for (int x = 0; x < shot.width(); ++x) {
            look(x, 0);
            look(x, shot.height() - 1);
        }
        for (int y = 1; y + 1 < shot.height(); ++y) {
            look(0, y);
            look(shot.width() - 1, y);
        }
        return bare;
    }
    std::string pictureName(int place) const {
        return testNameOf(GetParam().scene) + "_" + GetParam().shape.name + "_" +
               std::to_string(place) + ".png";
    }

private:
    int savedWidth_ = 0, savedHeight_ = 0;
};

TEST_P(ScreenShape, ShowsOnlyItsArtWhereverTheCameraGoes) {
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    // A clear colour no art uses, so that wherever it shows it is seen.
    camera->backgroundColor = {1, 0, 1, 1};
    std::vector<Vec3> places = cameraPlaces(*camera);
    for (std::size_t i = 0; i < places.size(); ++i) {
        camera->transform().setPosition(places[i]);
        ASSERT_TRUE(engine->system<RenderSystem>()->renderFrame());
        Image shot = GraphicsDevice::get().readScreen();
        std::string saved = saveForInspection(shot, pictureName(static_cast<int>(i)));
        std::vector<std::string> bare = bareBorder(shot, camera->backgroundColor);
        EXPECT_TRUE(bare.empty()) << bare.size() << " border pixels show the clear colour with the "
                                  << "camera at " << places[i].x << ", " << places[i].y
                                  << ", the first at " << bare.front() << "; picture: " << saved;
    }
}

TEST_P(ScreenShape, KeepsWhatThePlayerNeedsOnTheScreen) {
    UISystem* ui = engine->system<UISystem>();
    UIRect screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    auto onScreen = [&](const UIRect& r) {
        return r.x >= screen.x - 1 && r.y >= screen.y - 1 && r.x + r.width <= screen.width + 1 &&
               r.y + r.height <= screen.height + 1;
    };
    for (UIButton* button : engine->findComponents<UIButton>()) {
        UIRect r;
        ASSERT_TRUE(ui->screenRect(button->object(), r));
        EXPECT_TRUE(onScreen(r)) << button->object().name() << " at " << r.x << ", " << r.y
                                 << " size " << r.width << " x " << r.height;
    }
    // A camera that keeps to the author's framing must show every door, window and jar of it,
    // also those that open later.
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    auto* pan = camera->getComponent<CameraPan>();
    if (!pan || pan->cameraMode == CameraPan::CameraMode::panToMap) {
        for (Collider* c : engine->findComponents<Collider>(true)) {
            if (!c->isTrigger() || c->object().tag() == "Player") continue;
            Vec3 at = camera->worldToScreen(c->transform().position());
            EXPECT_TRUE(screen.contains({at.x, at.y}))
                << c->object().name() << " is off the screen, at pixel " << at.x << ", " << at.y;
        }
    }
    // The bedroom's star is tapped through a button of its canvas, which must lie over it.
    if (auto* bedroom = engine->findComponent<BedroomUI>(); bedroom && bedroom->FlickeringStar) {
        SceneObject* button = engine->find("BedroomCanvas/StarButton");
        ASSERT_NE(button, nullptr);
        UIRect r;
        ASSERT_TRUE(ui->screenRect(*button, r));
        Vec3 star = camera->worldToScreen(bedroom->FlickeringStar->transform().position());
        EXPECT_TRUE(r.contains({star.x, star.y}))
            << "the star at " << star.x << ", " << star.y << "; its button from " << r.x << ", "
            << r.y << " size " << r.width << " x " << r.height;
    }
}

// The pause panel, opened over the scene: all of it on the screen, above every other canvas, so
// that no button of the scene can be pressed through it.
TEST_P(ScreenShape, ThePausePanelCoversTheSceneAndFitsTheScreen) {
    DeviceControlsScope phone(Device::Controls::PhoneTilt);  // the touch steering toggle shows
    UISystem* ui = engine->system<UISystem>();
    std::vector<UIButton*> sceneButtons = engine->findComponents<UIButton>();
    TiltSensitivityUI* settings = TiltSensitivityUI::Ins();
    ASSERT_NE(settings, nullptr);
    settings->Pause();
    frames(30);  // the panel's way in
    SceneObject& panel = *settings->PausePanel;
    auto under = [](SceneObject* o, const SceneObject& root) {
        for (; o; o = o->parentObject())
            if (o == &root) return true;
        return false;
    };
    for (UIButton* button : engine->findComponents<UIButton>()) {
        if (!under(&button->object(), panel)) continue;
        UIRect r;
        ASSERT_TRUE(ui->screenRect(button->object(), r));
        EXPECT_GE(r.x, -1) << button->object().name();
        EXPECT_GE(r.y, -1) << button->object().name();
        EXPECT_LE(r.x + r.width, Screen::width() + 1) << button->object().name();
        EXPECT_LE(r.y + r.height, Screen::height() + 1) << button->object().name();
    }
    for (UIButton* button : sceneButtons) {
        if (under(&button->object(), panel) || !button->object().activeInScene()) continue;
        UIRect r;
        ASSERT_TRUE(ui->screenRect(button->object(), r));
        EXPECT_TRUE(under(ui->raycast(r.center()), panel))
            << button->object().name() << " can be pressed through the panel";
    }
}

INSTANTIATE_TEST_SUITE_P(GameScenes, ScreenShape, ::testing::ValuesIn(shapeCases()));

}  // namespace
}  // namespace nl::test
