#include "camera/LevelTransitionManager.h"
#include "levels/pressure/UnderwaterCarrier.h"
#include "levels/pressure/UnderwaterLevelManager.h"
#include "levels/pressure/WavesFixture.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Image.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "render/RenderFixture.h"
#include "support/ScreenSize.h"

namespace nl::test {
namespace {

// Both pressure levels photographed at their start, middle and end on a phone (20:9) and an old
// tablet (4:3), played by the autopilots. The pictures are kept for looking at; the test checks
// that the art covers every edge of the screen (the camera's clear colour is black).
class PressurePictures : public WavesTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    std::string firstScene() const override { return "0_BedRoom"; }
    void SetUp() override {
        savedWidth_ = Screen::width();
        savedHeight_ = Screen::height();
        ASSERT_TRUE(GraphicsDevice::get().ensureContext()) << "needs SDL_VIDEODRIVER=offscreen";
        Screen::setSize(GetParam().width, GetParam().height);  // before the cameras fit
        WavesTest::SetUp();
    }
    void TearDown() override {
        WavesTest::TearDown();
        Screen::setSize(savedWidth_, savedHeight_);
    }
    // Photographs the view; the picture is kept for looking at.
    void photograph(const std::string& name) {
        auto* rs = engine->system<RenderSystem>();
        ASSERT_TRUE(rs && rs->renderFrame());
        Image shot = GraphicsDevice::get().readScreen();
        std::string path = saveForInspection(shot, name + "-" + GetParam().name + ".png");
        EXPECT_LT(blackEdge(shot), 0.01) << "the clear colour shows at the edge of " << path;
    }
    static double blackEdge(const Image& image) {
        int black = 0, total = 0;
        auto at = [&](int x, int y) {
            const std::uint8_t* p =
                image.data() + (static_cast<std::size_t>(y) * image.width() + x) * 4;
            ++total;
            black += p[0] < 3 && p[1] < 3 && p[2] < 3;
        };
        for (int x = 0; x < image.width(); ++x) {
            at(x, 0);
            at(x, image.height() - 1);
        }
        for (int y = 0; y < image.height(); ++y) {
            at(0, y);
            at(image.width() - 1, y);
        }
        return total ? static_cast<double>(black) / total : 1;
    }

private:
    int savedWidth_ = 0, savedHeight_ = 0;
};

TEST_P(PressurePictures, BothLevelsAtTheStartInTheMiddleAndAtTheEnd) {
    enterFromTheBedroom();
    ASSERT_TRUE(runUntil([] { return !LevelTransitionManager::Instance()->Transitioning(); }, 4));
    photograph("waves-start");
    flyIntoTheShield();
    BookHunter hunter(*engine);
    ASSERT_TRUE(runUntil(
        [&] {
            hunter.hunt();
            return PressureLevelManager::CheckPoint == 2 && PressureLevelManager::EnemyKilled == 5;
        },
        200));
    photograph("waves-middle");
    ASSERT_TRUE(runUntil(
        [&] {
            hunter.hunt();
            return manager().Win;
        },
        200));
    hunter.rest();
    ASSERT_TRUE(
        runUntil([&] { return GameManager::ins->gameState == GameManager::GameState::WIN; }, 4));
    photograph("waves-end");

    click("GameManager/NextLvlCanvas/Panel/Buttons/Next");
    ASSERT_TRUE(runUntil([&] { return inScene("P2_Underwater"); }, 1));
    frames(30);
    photograph("underwater-glide");
    UnderwaterLevelManager* water = UnderwaterLevelManager::instance.get();
    ASSERT_TRUE(runUntil([&] { return !water->LevelStart; }, 6));
    photograph("underwater-start");
    // The middle: the dreamwalker carries the first balloon across.
    UnderwaterCarrier carrier(*engine);
    ASSERT_TRUE(runUntil(
        [&] {
            carrier.carry();
            return water->balloonOnPlayer && Player::ins->transform().position().x > -4.5f;
        },
        30));
    photograph("underwater-middle");
    // The end, as the child floats up with its balloons.
    ASSERT_TRUE(runUntil(
        [&] {
            carrier.carry();
            return water->balloonsOnDreamer == 3;
        },
        180));
    carrier.rest();
    seconds(2);
    photograph("underwater-end");
}

INSTANTIATE_TEST_SUITE_P(Pressure, PressurePictures,
                         ::testing::Values(ScreenSize{"phone", 1000, 450},
                                           ScreenSize{"tablet", 800, 600}));

}  // namespace
}  // namespace nl::test
