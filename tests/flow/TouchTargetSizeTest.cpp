#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "flow/EveryScreenFixture.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UIText.h"
#include "support/DeviceControlsScope.h"
#include "tilt/TiltSensitivityUI.h"

namespace nl::test {
namespace {

// A phone in landscape, 2340 x 1080 pixels at three pixels to the CSS pixel: every button at least
// the 44 CSS px a thumb needs, every text at least 12 CSS px, in every scene and in the pause
// panel and its explanation. The phone steers by touch, so that the pause panel shows its touch
// steering toggle.
constexpr float kPixelsPerCss = 3;
constexpr float kTargetCss = 44;
constexpr float kTextCss = 12;

class TouchTargets : public EveryScreenTest {
protected:
    void measure(const std::string& where, std::vector<std::string>& small,
                 float pixelsPerCss = kPixelsPerCss) {
        const float kTarget = kTargetCss * pixelsPerCss, kText = kTextCss * pixelsPerCss;
        UISystem* ui = engine->system<UISystem>();
        for (SceneObject* o : engine->liveObjects()) {
            if (!o->activeInScene()) continue;
            UIRect r;
            if (o->getComponent<UIButton>() && ui->screenRect(*o, r) &&
                (r.width < kTarget || r.height < kTarget))
                small.push_back(where + ": button " + o->name() + " " +
                                std::to_string(r.width / pixelsPerCss) + " x " +
                                std::to_string(r.height / pixelsPerCss) + " CSS px");
            const UIText* t = o->getComponent<UIText>();
            float scale = scaleOf(*o);
            // A text too long for its place (a longer language's) may be drawn smaller.
            float size = t ? std::min(t->fontSize, t->smallestFontSize) : 0;
            if (t && !t->text.empty() && scale > 0 && size * scale < kText)
                small.push_back(where + ": text " + o->name() + " \"" + t->text.substr(0, 24) +
                                "\" " + std::to_string(size * scale / pixelsPerCss) + " CSS px");
        }
    }
};

TEST_F(TouchTargets, EveryButtonAndTextOfEveryScreenIsBigEnoughForAPhone) {
    Screen::setSize(2340, 1080);
    DeviceControlsScope phone(Device::Controls::PhoneTouch);
    std::vector<std::string> small;
    sweep([&](const std::string& where) { measure(where, small); });
    for (const std::string& s : small)
        ADD_FAILURE() << s;
}

// The pause panel, its touch steering toggle shown, on the two phones of the browser test and the
// store's pictures: 844 x 390 at one pixel to the CSS pixel, and 2340 x 1080 at three.
TEST_F(TouchTargets, ThePausePanelIsBigEnoughOnEitherPhone) {
    DeviceControlsScope phone(Device::Controls::PhoneTilt);
    engine->loadSceneNow("Vignette");
    frames(240);
    TiltSensitivityUI* settings = TiltSensitivityUI::Ins();
    ASSERT_TRUE(settings);
    struct Size {
        int width, height;
        float pixelsPerCss;
    };
    for (Size size : {Size{844, 390, 1}, Size{2340, 1080, 3}}) {
        std::string where = std::to_string(size.width) + " x " + std::to_string(size.height);
        Screen::setSize(size.width, size.height);
        settings->Pause();
        frames(60);
        SceneObject* toggle =
            engine->find("GameManager/TiltSensiCanvas/PausePanel/Card/TouchSteering");
        ASSERT_TRUE(toggle && toggle->activeInScene()) << where;
        std::vector<std::string> small;
        measure(where, small, size.pixelsPerCss);
        for (const std::string& s : small)
            ADD_FAILURE() << s;
        settings->Resume();
    }
}

}  // namespace
}  // namespace nl::test
