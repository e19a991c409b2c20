#include <array>
#include <cmath>
#include <functional>

#include "autoplay/PilotHand.h"
#include "camera/CameraPan.h"
#include "camera/LevelTransitionManager.h"
#include "game/GameTest.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UIButton.h"
#include "render/RenderFixture.h"
#include "support/ScreenSize.h"

namespace nl::test {
namespace {

// The pressure house's bedroom, as the game has it, with a house hierarchy whose first level is
// the small glide scene: won there, the next scene opens on the bedroom's last picture.
class Glide : public GameTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    // Frames of a 64th of a second add up exactly, so the glide's times land on frames.
    static constexpr float kFrame = 1.0f / 64.0f;

    void SetUp() override {
        savedWidth_ = Screen::width(), savedHeight_ = Screen::height();
        Screen::setSize(GetParam().width, GetParam().height);
        ASSERT_TRUE(GraphicsDevice::get().ensureContext()) << "needs SDL_VIDEODRIVER=offscreen";
        GameTest::SetUp();
        gm().houseHierarchy[0].levels[0].levelSceneName = "GlideDemo";
    }
    void TearDown() override {
        GameTest::TearDown();
        Screen::setSize(savedWidth_, savedHeight_);
    }
    std::string contentDir() const override { return NL_CONTENT_DIR; }
    std::string firstScene() const override { return "0_BedRoom"; }

    GameManager& gm() const { return *GameManager::ins; }
    void frame() { engine->runFrame(kFrame); }
    bool runUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }
    bool flyTo(Vec2 target, float reach, float seconds) {
        PilotHand pilot(*engine);
        bool arrived = runUntil([&] { return pilot.steer(target, reach); }, seconds);
        pilot.lieFlat();
        return arrived;
    }
    Vec2 at(const std::string& path) const {
        SceneObject* o = engine->find(path);
        return o ? o->transform().position().xy() : Vec2{};
    }
    void click(const std::string& path) {
        SceneObject* o = engine->find(path);
        ASSERT_TRUE(o && o->getComponent<UIButton>()) << path;
        o->getComponent<UIButton>()->click();
    }
    // The star brings the player in; its spawn lets the world go.
    void enterTheRoom() {
        frame();
        frame();
        click("BedroomCanvas/StarButton");
        frame();
        ASSERT_TRUE(Player::ins);
        ASSERT_TRUE(runUntil([] { return Player::ins->playerRb->simulated(); }, 3));
    }
    Image draw() {
        EXPECT_TRUE(engine->system<RenderSystem>()->renderFrame());
        return GraphicsDevice::get().readScreen();
    }
    // The world as the player sees it, without the room's hint and the next-level panel over it:
    // the picture is of the world, and those leave with the room.
    Image drawWorld() {
        SceneObject* hints = engine->find("BedroomCanvas");
        gm().NextLvl->setActive(false);
        if (hints) hints->setActive(false);
        Image shot = draw();
        gm().NextLvl->setActive(true);
        if (hints) hints->setActive(true);
        return shot;
    }
    std::string pictureName(const char* moment) const {
        return std::string("glide-") + GetParam().name + "-" + moment + ".png";
    }
    // The mean absolute difference of each colour channel, in levels of 255.
    static std::array<double, 3> channelDifference(const Image& a, const Image& b) {
        std::array<double, 3> sum{};
        const std::uint8_t *pa = a.data(), *pb = b.data();
        std::size_t pixels = static_cast<std::size_t>(a.width()) * a.height();
        for (std::size_t i = 0; i < pixels; ++i)
            for (std::size_t c = 0; c < 3; ++c)
                sum[c] += std::abs(int(pa[4 * i + c]) - int(pb[4 * i + c]));
        for (double& s : sum)
            s /= double(pixels);
        return sum;
    }
    static void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
        EXPECT_NEAR(a.x, b.x, eps);
        EXPECT_NEAR(a.y, b.y, eps);
        EXPECT_NEAR(a.z, b.z, eps);
    }

private:
    int savedWidth_ = 0, savedHeight_ = 0;
};

// Two frames of the same view differ by the sparkles starting and the player's glow: about one
// level of 255 on average. The picture drawn 3 pixels off differs by 2.4 or more, 3% too large by 5
// or more.
constexpr double kSameFrameTolerance = 2.0;

TEST_P(Glide, WinningTheBedroomOpensTheNextSceneOnItsPictureAndGlidesIntoPlace) {
    enterTheRoom();
    flyTo(at("UnhappyDreamer/DreamDoor"), 0.2f, 8);
    ASSERT_TRUE(runUntil([&] { return gm().gameState == GameManager::GameState::WIN; }, 3));
    ASSERT_EQ(gm().sceneToLoad, "GlideDemo");
    EXPECT_TRUE(gm().playTransition);
    runUntil([] { return false; }, 1);
    gm().playerRotation = Quat::fromZ(120);  // as if the player had been turned in the bedroom
    Image last = drawWorld();

    recorder->clearRequests();
    click("GameManager/NextLvlCanvas/Panel/Buttons/Next");
    frame();  // the scene loads at the end of this frame
    ASSERT_EQ(engine->sceneName(), "GlideDemo");
    EXPECT_TRUE(engine->system<RenderSystem>()->sceneUnstarted()) << "the window keeps the last";
    frame();
    EXPECT_FALSE(engine->system<RenderSystem>()->sceneUnstarted());
    Image first = draw();
    saveForInspection(last, pictureName("0-last-of-bedroom"));
    saveForInspection(first, pictureName("1-start"));
    std::array<double, 3> difference = channelDifference(last, first);
    for (double d : difference)
        EXPECT_LT(d, kSameFrameTolerance) << "red, green, blue: " << difference[0] << ", "
                                          << difference[1] << ", " << difference[2];
    std::vector<std::string> sounds = played();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "leveltrans"), 1);

    LevelTransitionManager* glide = LevelTransitionManager::Instance();
    ASSERT_NE(glide, nullptr);
    ASSERT_TRUE(glide->Transitioning());
    Transform& camera = Camera::main()->transform();
    Transform& player = Player::ins->transform();
    CameraPan& director = *camera.object().getComponent<CameraPan>();
    Collider& collider = *Player::ins->playerCol;
    Body& body = *Player::ins->playerRb;
    Vec3 manager = glide->transform().position();
    Vec3 cameraStart = camera.position(), playerStart = player.position();
    Vec3 cameraFinish = director.GetTargetPos();
    expectNear(cameraStart, {manager.x, manager.y, cameraFinish.z});
    expectNear(playerStart, {manager.x + gm().cameraToPlayerOffset.x,
                             manager.y + gm().cameraToPlayerOffset.y, 0});
    EXPECT_NEAR(player.angle(), 120, 1e-3);
    EXPECT_FALSE(collider.enabled());
    EXPECT_FALSE(body.simulated());

    // The picture, centred on the manager at the size of the screen it was taken on.
    SpriteRenderer* picture = glide->picture.get();
    ASSERT_TRUE(picture && picture->object().activeInScene());
    expectNear(picture->transform().position(), manager);
    float unitsPerPixel = 2 * Camera::main()->orthographicSize / float(Screen::height());
    EXPECT_NEAR(picture->drawnSize().x, float(Screen::width()) * unitsPerPixel, 1e-3f);
    EXPECT_NEAR(picture->drawnSize().y, float(Screen::height()) * unitsPerPixel, 1e-3f);

    // Held on the picture for the initial delay.
    int held = 1;
    while (glide->TransitionTimer() == 0 && held < 200) {
        frame();
        if (glide->TransitionTimer() > 0) break;
        ++held;
        EXPECT_EQ(camera.position(), cameraStart) << "frame " << held;
        EXPECT_EQ(player.position(), playerStart) << "frame " << held;
    }
    EXPECT_FLOAT_EQ(float(held) * kFrame, glide->initialDelay);
    ASSERT_EQ(glide->transitionTime, 2);

    // Eased out of it, at the director's depth throughout; landed at two seconds.
    std::vector<std::pair<float, float>> eased;  // time glided, t
    bool runningBefore = false, colliderBefore = true;
    while (glide->Transitioning() && eased.size() < 400) {
        EXPECT_FLOAT_EQ(camera.position().z, director.GetTargetPos().z);
        float time = glide->TransitionTimer();
        if (time == 0.5f || time == 1.0f || time == 1.5f) {
            eased.emplace_back(time, glide->GetT());
            expectNear(camera.position(),
                       cameraStart + (cameraFinish - cameraStart) * glide->GetT());
            if (time == 1.0f) {
                EXPECT_NEAR(player.angle(), 60, 1e-3) << "half way round";
                EXPECT_TRUE(glide->effects->activeFlag()) << "the sparkles follow the player";
                expectNear(glide->effects->transform().position(), player.position());
                saveForInspection(draw(), pictureName("2-middle"));
            }
        }
        runningBefore = body.simulated();
        colliderBefore = collider.enabled();
        frame();
    }
    EXPECT_EQ(eased,
              (std::vector<std::pair<float, float>>{{0.5f, 0.125f}, {1, 0.5f}, {1.5f, 0.875f}}));
    EXPECT_EQ(glide->TransitionTimer(), 2.0f) << "ends in the frame it reaches its time";
    EXPECT_FALSE(runningBefore || colliderBefore) << "held until the landing";
    EXPECT_TRUE(body.simulated()) << "the world runs again in the landing frame";
    EXPECT_TRUE(collider.enabled());
    EXPECT_FALSE(glide->effects->activeFlag());
    expectNear(camera.position(), cameraFinish);
    EXPECT_NEAR(player.angle(), 0, 1e-3);
    frame();
    EXPECT_TRUE(Player::ins->PlayerAnimator->isInState("Landing"));
    runUntil([] { return false; }, 0.5f);
    saveForInspection(draw(), pictureName("3-end"));

    // The picture goes with its scene: the dream entered again after a death shows none. (A
    // restart goes by the build order, which this small dream is not in: it is loaded as one does.)
    gm().playTransition = false;
    engine->loadScene("GlideDemo");
    frame();
    frame();
    ASSERT_NE(LevelTransitionManager::Instance(), nullptr);
    EXPECT_FALSE(LevelTransitionManager::Instance()->Transitioning());
    EXPECT_FALSE(LevelTransitionManager::Instance()->picture->object().activeInScene());
}

TEST_P(Glide, ARunStartedInTheDreamHasNoPictureToGlideOutOf) {
    ASSERT_TRUE(gm().playTransition) << "as a new run starts";
    ASSERT_TRUE(engine->loadSceneNow("GlideDemo"));
    frame();
    LevelTransitionManager* glide = LevelTransitionManager::Instance();
    ASSERT_NE(glide, nullptr);
    EXPECT_FALSE(glide->Transitioning());
    EXPECT_FALSE(glide->picture->object().activeInScene());
    EXPECT_TRUE(Player::ins->PlayerAnimator->isInState("Spawn"));
}

TEST_P(Glide, ALevelChosenFromTheLevelSelectOpensWithoutTheGlide) {
    gm().GetVignetteData("House2_Pressure")->miniLevel = 1;
    enterTheRoom();
    recorder->clearRequests();
    PilotHand pilot(*engine);
    Vec2 jar = at("LevelSelect/Jar1") + Vec2{0, 0.65f};
    runUntil(
        [&] {
            if (engine->sceneName() == "GlideDemo") return true;
            pilot.steer(jar, 0.1f);
            return false;
        },
        8);
    ASSERT_EQ(engine->sceneName(), "GlideDemo");
    frame();
    std::vector<std::string> sounds = played();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "leveltrans"), 1);
    LevelTransitionManager* glide = LevelTransitionManager::Instance();
    ASSERT_NE(glide, nullptr);
    EXPECT_FALSE(glide->Transitioning());
    EXPECT_FALSE(glide->picture->object().activeInScene()) << "no picture";
    EXPECT_TRUE(Player::ins->PlayerAnimator->isInState("Spawn"));
    EXPECT_TRUE(Player::ins->playerCol->enabled());
    EXPECT_EQ(Camera::main()->transform().position(), (Vec3{0, 0, -10})) << "the scene's own view";
}

INSTANTIATE_TEST_SUITE_P(Camera, Glide,
                         ::testing::Values(ScreenSize{"phone_20x9", 800, 360},
                                           ScreenSize{"tablet_4x3", 640, 480}));

}  // namespace
}  // namespace nl::test
