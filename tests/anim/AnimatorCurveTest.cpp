/*
 * Plays clips on a small hierarchy and compares the animated fields with the keyed values at
 * chosen times. The fixture builds Root, its child Body and Body's child Glow, with a sprite on
 * the first two, so curves can be seen to reach the animator's own object and its descendants.
 * Further tests cover looping, leaving a state between two frames, values that stand still and
 * keys that are out of bounds.
 */
#include <cmath>
#include <vector>

#include "anim/AnimFixture.h"

namespace nl::test {
namespace {

struct Sample {
    // Seconds since the clip began, not the length of a frame.
    float time;
    float alpha;
    const char* sprite;
    bool flip;
    float x;
    float scale;
    bool glow;
    float red;
};

class AnimatorCurves : public AnimTest {
protected:
    void SetUp() override {
        AnimTest::SetUp();
        root = &engine->createObject("Root");
        rootSprite = &root->addComponent<AnimTestSprite>();
        body = &engine->createObject("Body", root);
        bodySprite = &body->addComponent<AnimTestSprite>();
        glow = &engine->createObject("Glow", body);
    }
    SceneObject* root = nullptr;
    SceneObject* body = nullptr;
    SceneObject* glow = nullptr;
    AnimTestSprite* rootSprite = nullptr;
    AnimTestSprite* bodySprite = nullptr;
};

TEST_F(AnimatorCurves, KeyedValuesAtTheirTimes) {
    const Sample samples[] = {
        {0.25f, 0.5f, "open", false, 1.0f, 1.0f, true, 0.75f},
        {0.5f, 0.0f, "half", true, 2.0f, 1.0f, true, 0.5f},
        {0.75f, 0.25f, "half", true, 3.0f, 1.0f, false, 0.25f},
        {1.0f, 0.5f, "shut", true, 4.0f, 2.0f, false, 0.0f},
        {1.25f, 0.5f, "shut", true, 4.0f, 2.0f, false, 0.0f},  // an ended clip holds its end
    };
    animated(*root, "Curves");
    float now = 0;
    for (const Sample& s : samples) {
        // Sample times are absolute, so the frame lasts for the difference: from 0.25 to 0.5 it
        // runs 0.25 seconds.
        engine->runFrame(s.time - now);
        now = s.time;
        SCOPED_TRACE(testing::Message() << "at " << s.time);
        EXPECT_NEAR(bodySprite->color.a, s.alpha, 1e-4);
        EXPECT_EQ(bodySprite->color.r, 1.0f);  // one channel keyed, the others left alone
        EXPECT_EQ(bodySprite->sprite, s.sprite);
        EXPECT_EQ(bodySprite->flipX, s.flip);
        EXPECT_NEAR(root->transform().localPosition().x, s.x, 1e-4);
        EXPECT_EQ(root->transform().localScale(), (Vec3{s.scale, s.scale, s.scale}));
        EXPECT_EQ(glow->activeFlag(), s.glow);
        EXPECT_NEAR(rootSprite->color.r, s.red, 1e-4);
        // Red and blue are keyed in opposite directions on the same colour: at 0.25 red is 0.75
        // and blue 0.25.
        EXPECT_NEAR(rootSprite->color.b, 1.0f - s.red, 1e-4);
    }
}

TEST_F(AnimatorCurves, LoopingClipsWrapAndAMissingChildIsReportedOnce) {
    LogCapture log;
    Animator& a = animated(*root, "Curves");
    a.play("Spin");
    const float times[] = {0.5f, 0.75f, 1.25f, 2.5f};
    // The clip turns 90 degrees in a pass of one second and then starts over: 1.25 is a quarter
    // into the second pass, so 22.5 degrees, and 2.5 is half into the third, so 45.
    const float angles[] = {45.0f, 67.5f, 22.5f, 45.0f};
    int quarters = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // Quarter-second frames run until the next time is reached: 2, 3, 5 and 10 frames in
        // total. Rounding turns the product into a whole number of frames.
        for (; quarters < std::lround(times[i] * 4); ++quarters)
            engine->runFrame(0.25f);
        EXPECT_NEAR(root->transform().localAngle(), angles[i], 1e-3) << "at " << times[i];
    }
    // The curve for the missing child is met again through ten frames and several loops, yet warns
    // a single time.
    EXPECT_EQ(log.count(LogLevel::Warning), 1) << log.text();
    EXPECT_TRUE(log.contains(LogLevel::Warning, "there is no child \"Nowhere\""));
}

TEST_F(AnimatorCurves, AStateLeftAtItsExitLeavesItsLastKeys) {
    Animator& a = animated(*root, "Curves");
    a.play("Grow");
    frames(2, 0.1f);
    EXPECT_NEAR(root->transform().localScale().x, 0.9f, 1e-4);
    // The frame runs from 0.2 to 0.3 and no frame lands on the exit. The scale must still end at
    // exactly 1 and not stay at the 0.9 of the frame before, so the old state is applied at its
    // exit time before it is left.
    engine->runFrame(0.1f);  // passes the exit at 0.25 and ends in a state that keys nothing
    EXPECT_EQ(a.currentState(), "Rest");
    EXPECT_EQ(root->transform().localScale(), (Vec3{1, 1, 1}));
}

TEST_F(AnimatorCurves, ACurveOnlyWritesWhenItsValueChanges) {
    animated(*root, "Curves");
    engine->runFrame(1.0f / 3.0f);
    engine->runFrame(1.0f / 3.0f);
    engine->runFrame(1.0f / 3.0f);  // the clip has ended: its values stand still
    // The field now differs from the keyed value, while the curve's own value has not changed
    // since the last frame. The next frame must leave the game's value in place.
    bodySprite->sprite = "set by the game";
    engine->runFrame(0.1f);
    EXPECT_EQ(bodySprite->sprite, "set by the game");
}

// Keys are checked as a scene's numbers are: one past the bounds is not written, and said once.
TEST_F(AnimatorCurves, AKeyPastTheBoundsIsNotWrittenAndIsReportedOnce) {
    LogCapture log;
    animated(*root, "TooBright");
    const float alphas[] = {0.25f, 0.5f, 0.5f, 0.5f};  // then 1000000.25 and 2000000 are keyed
    for (float alpha : alphas) {
        // The third and fourth frames meet values out of range, so alpha keeps the 0.5 written by
        // the second. Both are refused, but the count below allows one warning.
        engine->runFrame(0.25f);
        EXPECT_NEAR(bodySprite->color.a, alpha, 1e-4);
    }
    EXPECT_EQ(bodySprite->color.r, 1.0f);
    EXPECT_EQ(log.count(LogLevel::Warning), 1) << log.text();
    EXPECT_TRUE(log.contains(LogLevel::Warning, "AnimTestSprite.color.a of \"Body\": out of range"))
        << log.text();
}

}  // namespace
}  // namespace nl::test
