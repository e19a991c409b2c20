#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "flow/FlowFixture.h"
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

class TouchTargets : public FlowTest {
protected:
    void TearDown() override {
        Screen::setSize(1280, 720);
        FlowTest::TearDown();
    }
    static float scaleOf(const SceneObject& o) {
        float s = 1;
        const Canvas* canvas = nullptr;
        for (const SceneObject* p = &o; p; p = p->parentObject()) {
            s *= p->transform().localScale().y;
            if (const Canvas* c = p->getComponent<Canvas>()) canvas = c;
        }
        return canvas ? s * canvas->scaleFactor() : 0;
    }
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
    for (const std::string& scene : engine->buildOrder()) {
        engine->loadSceneNow(scene);
        frames(240);  // past the scenes' opening animations
        measure(scene, small);
        if (TiltSensitivityUI* settings = TiltSensitivityUI::Ins();
            settings && settings->SetttingButton && settings->SetttingButton->activeFlag()) {
            settings->Pause();
            frames(60);
            measure(scene + " paused", small);
            settings->OpenExplainPanel();
            frames(30);
            measure(scene + " explained", small);
            settings->CloseExplainPanel();
            settings->Resume();
        }
    }
    // The panels a played level ends with, and the menu's practice list.
    for (const Ref<SceneObject>& panel :
         {manager->NextLvl, manager->GameOver_Canvas, manager->Win_Canvas}) {
        if (!panel) continue;
        panel->setActive(true);
        for (Transform* t : panel->transform().children())
            t->object().setActive(true);
        frames(60);
        measure(panel->name(), small);
        panel->setActive(false);
    }
    engine->loadSceneNow("MainMenu");
    frames(2);
    for (SceneObject* o : engine->liveObjects())
        if (o->name() == "Menu" || o->name() == "PracticeMenu") o->setActive(true);
    frames(60);
    measure("MainMenu practice", small);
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
