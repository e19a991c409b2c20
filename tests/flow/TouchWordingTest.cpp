// Where a dragged thumb steers, the words that tell the player to tilt say to drag instead: the
// lesson, the levels' captions, the bedroom's lead and the lines of a lost game, with the real
// content; and they say tilt again once the phone steers by tilt.
#include <string>

#include "core/LossNote.h"
#include "flow/FlowFixture.h"
#include "levels/pressure/HealthyCycleLevelManager.h"
#include "platform/input/Device.h"
#include "platform/ui/UIText.h"

namespace nl::test {
namespace {

class TouchWording : public FlowTest {
protected:
    void SetUp() override {
        saved_ = Device::backend();
        Device::backend().controls = [this] { return controls; };
        FlowTest::SetUp();
    }
    void TearDown() override {
        FlowTest::TearDown();
        Device::backend() = saved_;
    }
    // Found from its root, hidden or not.
    SceneObject* object(const std::string& path) {
        std::size_t slash = path.find('/');
        SceneObject* root = engine->find(path.substr(0, slash));
        Transform* t = root ? root->transform().find(path.substr(slash + 1)) : nullptr;
        EXPECT_NE(t, nullptr) << path;
        return t ? &t->object() : nullptr;
    }
    std::string text(const std::string& path) {
        SceneObject* o = object(path);
        return o ? o->getComponent<UIText>()->text : "";
    }
    Device::Controls controls = Device::Controls::PhoneTouch;

private:
    Device::Backend saved_;
};

TEST_F(TouchWording, TheTextsThatSayTiltSayDragWhereTouchSteers) {
    struct Case {
        const char* scene;
        const char* path;  // shown for the test where the game keeps it hidden
        const char* byTilt;
        const char* byTouch;
    } cases[] = {
        {"TiltOnboarding", "TiltOnboardingCanvas/Panel/Title", "Tilt to steer", "Drag to steer"},
        {"TiltOnboarding", "TiltOnboardingCanvas/Panel/Steer",
         "Tilt your phone: the dreamwalker drifts that way.",
         "Drag a thumb: the dreamwalker drifts that way."},
        {"P3_Balance", "BalanceCanvas/Hint/Text", "Touch the child, then tilt",
         "Touch the child, then drag"},
        {"P3_Balance", "BalanceCanvas/Help/Text", "Then tilt to keep", "Then drag to keep"},
        {"0_Bedroom", "BedroomCanvas/FlyHint/Text", "Tilt to fly into", "Drag to fly into"},
        {"Vignette", "GameManager/GameOverCanvas/Panel/Hint", "Try again: tilt gently.",
         "Try again: drag gently."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + ": " + c.path);
        controls = Device::Controls::PhoneTouch;
        ASSERT_TRUE(engine->loadSceneNow(c.scene));
        for (SceneObject* o = object(c.path); o; o = o->parentObject())
            o->setActive(true);
        frames(2);
        EXPECT_NE(text(c.path).find(c.byTouch), std::string::npos) << text(c.path);
        controls = Device::Controls::PhoneTilt;  // the player chose tilt again
        frames(2);
        EXPECT_NE(text(c.path).find(c.byTilt), std::string::npos) << text(c.path);
    }
}

// A line that code writes: the plank's lost line.
TEST_F(TouchWording, ThePlanksLostLineSaysDragWhereTouchSteers) {
    for (Device::Controls c : {Device::Controls::PhoneTouch, Device::Controls::PhoneTilt}) {
        controls = c;
        ASSERT_TRUE(engine->loadSceneNow("P3_Balance"));
        frames(2);
        auto* level = engine->findComponents<HealthyCycleLevelManager>().at(0);
        level->Lose();
        frame();
        std::string said = manager->lossNote->Shown();
        EXPECT_NE(said.find(c == Device::Controls::PhoneTouch ? "Drag the other way"
                                                              : "Tilt the other way"),
                  std::string::npos)
            << said;
    }
}

}  // namespace
}  // namespace nl::test
