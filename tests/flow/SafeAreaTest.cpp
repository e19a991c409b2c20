/*
 * Sets a 2532 x 1170 screen with three sets of safe insets, and checks that the pause button and
 * then the open panel's home button lie wholly within the rectangle the insets leave. Screen is
 * global state, so TearDown puts its insets and size back for the tests that follow.
 */
#include "flow/FlowFixture.h"
#include "platform/render/Screen.h"
#include "platform/ui/UISystem.h"
#include "tilt/TiltSensitivityUI.h"

namespace nl::test {
namespace {

// A phone in landscape with its notch on either side and the home bar below: the pause button and
// the pause panel's buttons stay clear of all three.
class SafeArea : public FlowTest {
protected:
    void TearDown() override {
        Screen::setSafeInsets({});
        Screen::setSize(1280, 720);
        FlowTest::TearDown();
    }
};

TEST_F(SafeArea, ThePauseButtonAndThePanelKeepClearOfTheNotchAndTheCorners) {
    struct Case {
        const char* name;
        Screen::SafeInsets insets;
    };
    Screen::setSize(2532, 1170);
    engine->createObject("Level").addComponent<CountingLevelManager>();
    frames(2);
    TiltSensitivityUI* settings = TiltSensitivityUI::Ins();
    ASSERT_NE(settings, nullptr);
    UISystem* ui = engine->system<UISystem>();
    for (const Case& c :
         {Case{"notch on the left", {141, 63, 0, 0}}, Case{"notch on the right", {0, 63, 141, 0}},
          Case{"no notch", {0, 0, 0, 0}}}) {
        SCOPED_TRACE(c.name);
        Screen::setSafeInsets(c.insets);
        frames(2);
        // With the notch on the left the rectangle starts at x 141 and is 2532 - 141 = 2391 wide.
        UIRect safe{c.insets.left, c.insets.bottom, 2532 - c.insets.left - c.insets.right,
                    1170 - c.insets.bottom - c.insets.top};
        // A failed ASSERT leaves only this lambda, so the test goes on with the next check.
        auto inside = [&](const SceneObject& o) {
            UIRect r;
            ASSERT_TRUE(ui->screenRect(o, r)) << o.name();
            EXPECT_TRUE(safe.contains(r.min()) && safe.contains(r.max()))
                << o.name() << " at " << r.x << "," << r.y << " " << r.width << "x" << r.height;
        };
        inside(*settings->SetttingButton);
        settings->Pause();
        // Gives the panel's opening animation time to end, since the rectangle is measured at its
        // current size.
        frames(30);
        inside(*settings->HomeButton);
        settings->Resume();
        frames(1);
    }
}

}  // namespace
}  // namespace nl::test
