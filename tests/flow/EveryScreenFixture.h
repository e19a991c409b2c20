#pragma once

#include <functional>
#include <string>

#include "core/GameManager.h"
#include "flow/FlowFixture.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "tilt/TiltSensitivityUI.h"

namespace nl::test {

// What a player reads and presses, screen by screen: every scene of the build order past its
// opening, the pause panel and its explanation over it, the panels a level ends with and the
// menu's practice list. The tests that measure screens walk them all the same way.
class EveryScreenTest : public FlowTest {
protected:
    void TearDown() override {
        Screen::setSize(1280, 720);
        FlowTest::TearDown();
    }

    void sweep(const std::function<void(const std::string&)>& look) {
        for (const std::string& scene : engine->buildOrder()) {
            engine->loadSceneNow(scene);
            frames(240);  // past the scenes' opening animations
            look(scene);
            if (TiltSensitivityUI* settings = TiltSensitivityUI::Ins();
                settings && settings->SetttingButton && settings->SetttingButton->activeFlag()) {
                settings->Pause();
                frames(60);
                look(scene + " paused");
                settings->OpenExplainPanel();
                frames(30);
                look(scene + " explained");
                settings->CloseExplainPanel();
                settings->Resume();
            }
        }
        for (const Ref<SceneObject>& panel :
             {manager->NextLvl, manager->GameOver_Canvas, manager->Win_Canvas}) {
            if (!panel) continue;
            panel->setActive(true);
            for (Transform* t : panel->transform().children())
                t->object().setActive(true);
            frames(60);
            look(panel->name());
            panel->setActive(false);
        }
        engine->loadSceneNow("MainMenu");
        frames(2);
        for (SceneObject* o : engine->liveObjects())
            if (o->name() == "Menu" || o->name() == "PracticeMenu") o->setActive(true);
        frames(60);
        look("MainMenu practice");
    }

    // From the object's units to the screen's pixels, through its parents' scales and its canvas.
    static float scaleOf(const SceneObject& o) {
        float s = 1;
        const Canvas* canvas = nullptr;
        for (const SceneObject* p = &o; p; p = p->parentObject()) {
            s *= p->transform().localScale().y;
            if (const Canvas* c = p->getComponent<Canvas>()) canvas = c;
        }
        return canvas ? s * canvas->scaleFactor() : 0;
    }
};

}  // namespace nl::test
