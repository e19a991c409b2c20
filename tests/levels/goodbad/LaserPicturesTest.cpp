#include <functional>

#include "camera/FollowPlayer.h"
#include "game/GameTest.h"
#include "levels/goodbad/GoodBad_Collectibles.h"
#include "levels/goodbad/GoodBad_LaserEye.h"
#include "levels/goodbad/GoodBad_LaserEyeLevelManager.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Image.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "render/RenderFixture.h"
#include "support/ScreenSize.h"

namespace nl::test {
namespace {

// The laser level drawn off screen on a phone's screen and on a tablet's: the good dream, the
// change, the bad dream with a beam on, each saved for a look and checked for what a player needs.
class LaserPictures : public GameTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    std::string contentDir() const override { return NL_CONTENT_DIR; }
    std::string firstScene() const override { return "1_SaveChild"; }
    void SetUp() override {
        savedW_ = Screen::width();
        savedH_ = Screen::height();
        Screen::setSize(GetParam().width, GetParam().height);
        ASSERT_TRUE(GraphicsDevice::get().ensureContext());
        GoodBad_LaserEyeLevelManager::collected.clear();
        GameTest::SetUp();
    }
    void TearDown() override {
        GameTest::TearDown();
        GoodBad_LaserEyeLevelManager::collected.clear();
        Screen::setSize(savedW_, savedH_);
    }
    void run(float s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i)
            engine->runFrame(1.0f / 60.0f);
    }
    Image shot(const std::string& what) {
        auto* rs = engine->system<RenderSystem>();
        EXPECT_TRUE(rs && rs->renderFrame());
        Image image = GraphicsDevice::get().readScreen();
        saveForInspection(image, std::string("laser-") + GetParam().name + "-" + what + ".png");
        return image;
    }
    // No corner of the screen shows the camera's clear colour: the art reaches past every edge.
    static void expectNoClearColour(const Image& image) {
        for (auto [x, y] : {std::pair{1, 1},
                            {image.width() - 2, 1},
                            {1, image.height() - 2},
                            {image.width() - 2, image.height() - 2}}) {
            auto p = image.pixel(x, y);
            int d = std::abs(p.r - 15) + std::abs(p.g - 8) + std::abs(p.b - 25);
            EXPECT_GT(d, 6) << "corner " << x << ", " << y;
        }
    }
    // The share of a screen row, between two world x, that is beam-red.
    float redShare(const Image& image, float worldY, float fromX, float toX) const {
        float half = 6.5f;  // the level's orthographic size, widened on narrower screens
        float aspect = float(image.width()) / float(image.height());
        if (aspect < 2960.0f / 1440.0f) half *= (2960.0f / 1440.0f) / aspect;
        float perUnit = image.height() / (2 * half);
        int y = static_cast<int>(image.height() / 2.0f - worldY * perUnit);
        int red = 0, all = 0;
        for (int x = static_cast<int>(image.width() / 2.0f + fromX * perUnit);
             x < static_cast<int>(image.width() / 2.0f + toX * perUnit); ++x, ++all) {
            auto p = image.pixel(x, y);
            red += p.r > 180 && p.g < 120 && p.b < 150;
        }
        return all ? float(red) / float(all) : 0;
    }

private:
    int savedW_ = 0, savedH_ = 0;
};

TEST_P(LaserPictures, TheGoodDreamTheChangeTheBadDreamAndTheCanvas) {
    run(7);
    Image good = shot("good-dream");
    expectNoClearColour(good);

    auto* child = engine->findComponent<FollowPlayer>();
    ASSERT_NE(child, nullptr);
    Player::ins->transform().setPosition(child->transform().position());
    run(1.5f);
    ASSERT_TRUE(child->follow);
    shot("the-change");

    GoodBad_LaserEye* beam =
        engine->find("BadDreamStuff/EyeRight")->getComponent<GoodBad_LaserEye>();
    for (int i = 0; i < 600 && !beam->LaserOn; ++i)
        engine->runFrame(1.0f / 60.0f);
    for (int i = 0; i < 600 && engine->find("GoodDreamBG"); ++i)
        engine->runFrame(1.0f / 60.0f);
    // A moment with a horizontal and a vertical beam on together, if one comes soon.
    GoodBad_LaserEye* down =
        engine->find("BadDreamStuff/EyeDown")->getComponent<GoodBad_LaserEye>();
    for (int i = 0; i < 1200 && !(beam->LaserOn && down->LaserOn); ++i)
        engine->runFrame(1.0f / 60.0f);
    for (int i = 0; i < 600 && !beam->LaserOn; ++i)
        engine->runFrame(1.0f / 60.0f);
    ASSERT_TRUE(beam->LaserOn);
    Image bad = shot("bad-dream");
    expectNoClearColour(bad);
    EXPECT_GT(redShare(bad, 2.5f, -9, 9), 0.6f) << "the beam is drawn across the room";

    GoodBad_LaserEyeLevelManager::ins->PickupCollectible(
        *GoodBad_LaserEyeLevelManager::ins->collectibles[0]);
    GoodBad_LaserEyeLevelManager::ins->collectibles[0]->SetCollected();
    engine->runFrame(1.0f / 60.0f);
    shot("canvas-one-piece");
}

INSTANTIATE_TEST_SUITE_P(Screens, LaserPictures,
                         ::testing::Values(ScreenSize{"phone", 1600, 720},
                                           ScreenSize{"tablet", 1024, 768},
                                           ScreenSize{"wide", 1680, 720}));

}  // namespace
}  // namespace nl::test
