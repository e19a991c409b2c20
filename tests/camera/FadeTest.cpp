/*
 * Tests the fades and the jittering text by running fixed steps of 0.02 seconds and comparing
 * colours and positions with values worked out from the elapsed time. Each test builds one object,
 * lets its component run, then sets the time scale to 0 and checks that nothing changes any more.
 * The components must therefore go by scaled game time, not by the number of frames.
 */
#include <cmath>
#include <set>

#include "camera/Animation_Transparency.h"
#include "camera/CameraFixture.h"
#include "camera/GameOverText_Animation.h"
#include "camera/Scene_AnimateIn.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UIImage.h"
#include "support/CaseName.h"

namespace nl::test {
namespace {

class Fades : public CameraTest {};

TEST_F(Fades, GameOverBackdropDarkensToHalfBlack) {
    SceneObject& o = engine->createObject("Backdrop");
    auto& image = o.addComponent<UIImage>();
    auto& fade = o.addComponent<Scene_AnimateIn>();
    steps(50);  // a second
    EXPECT_NEAR(fade.alpha, 0.1f, 1e-4f);
    EXPECT_EQ(image.color, (Color{0, 0, 0, fade.alpha}));
    // Six seconds at 0.1 a second would reach 0.6, so the fade must have stopped by itself. It may
    // pass 0.5 by at most one step's 0.002, plus rounding.
    steps(250);
    EXPECT_GE(fade.alpha, 0.5f);
    EXPECT_LT(fade.alpha, 0.5f + 0.1f * 0.02f + 1e-5f);
    float held = fade.alpha;
    steps(50);
    EXPECT_EQ(fade.alpha, held);

    // The reset shows at once, without a step, as transparent white. The next step starts again
    // from alpha 0, which gives 0.1 * 0.02 = 0.002.
    fade.GameOverPanelReset();
    EXPECT_EQ(image.color, (Color{1, 1, 1, 0}));
    steps(1);
    EXPECT_EQ(image.color, (Color{0, 0, 0, 0.1f * 0.02f})) << "black again, barely visible";

    engine->time().setTimeScale(0);
    steps(20);
    EXPECT_EQ(image.color, (Color{0, 0, 0, 0.1f * 0.02f}));
}

// afterTwoSeconds is start + 2 * perSecond with no clamping, so past_zero goes from 0.5 to -1.5.
struct TransparencyCase {
    const char* name;
    float start;
    float perSecond;
    float afterTwoSeconds;
};
NL_CASE_PRINTS_ITS_NAME(TransparencyCase)

class Transparency : public CameraTest, public ::testing::WithParamInterface<TransparencyCase> {};

TEST_P(Transparency, ChangesAtASteadyUnclampedRate) {
    const TransparencyCase& c = GetParam();
    SceneObject& o = engine->createObject("Fading");
    auto& sprite = o.addComponent<SpriteRenderer>();
    // The sprite's own alpha of 1 is replaced by the fade's, while red, green and blue must come
    // through exactly.
    sprite.color = {0.2f, 0.4f, 0.6f, 1};
    auto& fade = o.addComponent<Animation_Transparency>();
    fade.alpha = c.start;
    fade.changeInAlphaPerSecond = c.perSecond;
    steps(100);
    EXPECT_NEAR(sprite.color.a, c.afterTwoSeconds, 1e-4f);
    EXPECT_EQ(sprite.color.r, 0.2f);
    EXPECT_EQ(sprite.color.g, 0.4f);
    EXPECT_EQ(sprite.color.b, 0.6f);
    engine->time().setTimeScale(0);
    steps(30);
    EXPECT_NEAR(sprite.color.a, c.afterTwoSeconds, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Camera, Transparency,
                         ::testing::Values(TransparencyCase{"fade_out", 1, -0.4f, 0.2f},
                                           TransparencyCase{"past_zero", 0.5f, -1, -1.5f},
                                           TransparencyCase{"fade_in_past_one", 0, 0.75f, 1.5f}));

TEST_F(Fades, GameOverTextJumpsAlongTheDiagonalAfterHalfASecond) {
    SceneObject& o = engine->createObject("GameOverText");
    o.transform().setPosition({10, 20, 1});
    auto& jitter = o.addComponent<GameOverText_Animation>();
    // The resting place is read in the first step, so the position has to be set before it.
    steps(1);
    EXPECT_EQ(jitter.startPos, (Vec3{10, 20, 1}));
    double start = engine->time().time();
    // 0.49 lies between two steps, so rounding in the summed time cannot change how many are run:
    // the last one starts at 0.48 and is checked at 0.50, still at rest.
    while (engine->time().time() - start < 0.49) {
        steps(1);
        ASSERT_EQ(o.transform().position(), (Vec3{10, 20, 1}));
    }
    std::set<int> offsets;
    for (int i = 0; i < 200; ++i) {
        steps(1);
        // Measured from the resting place, not from the previous jump. The bounds hold over 200
        // steps only if the jumps do not add up.
        Vec3 d = o.transform().position() - Vec3{10, 20, 1};
        ASSERT_EQ(d.x, d.y);
        ASSERT_EQ(d.z, 0);
        ASSERT_EQ(d.x, std::round(d.x));
        // Whole offsets from -5 to 4 make ten possible places, of which at least six must turn up.
        ASSERT_GE(d.x, -5);
        ASSERT_LE(d.x, 4);
        offsets.insert(static_cast<int>(d.x));
    }
    EXPECT_GE(offsets.size(), 6u) << "the jumps cover the range";

    Vec3 held = o.transform().position();
    engine->time().setTimeScale(0);
    steps(60);
    EXPECT_EQ(o.transform().position(), held);
}

}  // namespace
}  // namespace nl::test
