/*
 * Draws the ending scene twice at the same moment, with and without its credits, and counts the
 * pixels that change inside the boxes of the things the credits must not touch. Each box is a
 * sprite's world rectangle put through the main camera and turned into picture rows. This is done
 * at three moments of the rise for each screen shape.
 */
#include "game/GameTest.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "render/RenderFixture.h"
#include "support/ScreenSize.h"
#include "support/ScreenSizeScope.h"

namespace nl::test {
namespace {

// The ending's credits rise into the sky above the moon, the houses, the dreamwalker, the title
// it may touch and the star it flies to: at no screen shape and at no moment of the rise do their
// letters cover those.
class EndingLayout : public GameTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        // ASSERT returns from here, so without a graphics context the base set-up is never
        // started.
        ASSERT_TRUE(GraphicsDevice::get().ensureContext()) << "needs SDL_VIDEODRIVER=offscreen";
        GameTest::SetUp();
    }
    std::string contentDir() const override { return NL_CONTENT_DIR; }
    std::string firstScene() const override { return "EndingScene"; }

    Image draw() {
        EXPECT_TRUE(engine->system<RenderSystem>()->renderFrame());
        return GraphicsDevice::get().readScreen();
    }
    // A sprite's box on the picture (pixels, rows from the top).
    struct Box {
        int x0, y0, x1, y1;
    };
    Box onPicture(const std::string& path) const {
        SceneObject* o = engine->find(path);
        EXPECT_NE(o, nullptr) << path;
        // The -1 corners make an empty box: the pixel loops run no rounds, and the EXPECT above is
        // what reports the missing object.
        if (!o) return {0, 0, -1, -1};
        Vec3 scale = o->transform().worldScale();
        Vec2 half = o->getComponent<SpriteRenderer>()->drawnSize() / 2;
        Vec3 c = o->transform().position();
        Camera* cam = Camera::main();
        Vec3 lo = cam->worldToScreen(c - Vec3{half.x * scale.x, half.y * scale.y, 0});
        Vec3 hi = cam->worldToScreen(c + Vec3{half.x * scale.x, half.y * scale.y, 0});
        int h = Screen::height();
        // Screen rows count up from the bottom and picture rows down from the top, so the high
        // corner gives y0: at height 540, hi.y = 400 becomes row 139 and lo.y = 300 becomes row
        // 239.
        return {static_cast<int>(lo.x), h - 1 - static_cast<int>(hi.y), static_cast<int>(hi.x),
                h - 1 - static_cast<int>(lo.y)};
    }

private:
    ScreenSizeScope screen_{GetParam().width, GetParam().height};
};

TEST_P(EndingLayout, TheCreditsStayClearOfTheMoonAndTheHouses) {
    SceneObject* credits = engine->find("EndingCanvas/Credits");
    ASSERT_NE(credits, nullptr);
    for (float at : {2.5f, 4.5f, 8.0f}) {
        // The moments are readings of the engine's clock, so only the time still to go is run. The
        // list must rise: after 2.5, reaching 4.5 takes about 2 more seconds.
        seconds(at - static_cast<float>(engine->time().time()));
        Image with = draw();
        // No time is run between the two pictures, which leaves the credits as the difference
        // between them. They are switched on again before the next moment.
        credits->setActive(false);
        Image without = draw();
        credits->setActive(true);
        std::string shot =
            saveForInspection(with, std::string("EndingScene_") + GetParam().name + "_credits.png");
        for (const char* thing :
             {"Moon/Face", "PressureHouse", "GoodBadHouse", "Player", "Title", "EndPoint/Socket"}) {
            Box b = onPicture(thing);
            int covered = 0;
            // The box is clipped to the picture, as part of a thing may lie off the screen.
            for (int y = std::max(0, b.y0); y <= std::min(with.height() - 1, b.y1); ++y)
                for (int x = std::max(0, b.x0); x <= std::min(with.width() - 1, b.x1); ++x)
                    covered += with.pixel(x, y) == without.pixel(x, y) ? 0 : 1;
            EXPECT_EQ(covered, 0) << "the credits cover " << thing << " at " << at
                                  << " s; picture: " << shot;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(GameScenes, EndingLayout,
                         ::testing::Values(ScreenSize{"4x3", 720, 540},
                                           ScreenSize{"16x9", 960, 540},
                                           ScreenSize{"21x9", 1260, 540}));

}  // namespace
}  // namespace nl::test
