/*
 * Loads the main menu once for each of four simulated devices and checks that the hint, the Quit
 * button and the Practice button match. A device is simulated by overwriting two fields of the
 * global Device backend before the scene loads, and the backend copied at the start goes back
 * after the loop.
 */
#include <string>

#include "core/MainMenu.h"
#include "flow/FlowFixture.h"
#include "platform/input/Device.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UIText.h"

namespace nl::test {
namespace {

// The hint names the controls of the device in hand; a browser, where quitting means nothing,
// has no Quit button, and Practice stands alone in the middle.
class MainMenuDevice : public FlowTest {};

TEST_F(MainMenuDevice, ItsHintAndButtonsFitTheDeviceInHand) {
    struct Case {
        const char* name;
        bool canQuit;
        Device::Controls controls;
        const char* hintHas;
    } cases[] = {{"desktop", true, Device::Controls::Desktop, "W A S D"},
                 {"phone that tilts", false, Device::Controls::PhoneTilt, "Tilt your phone"},
                 {"phone steered by touch", false, Device::Controls::PhoneTouch, "thumb"},
                 {"desktop browser", false, Device::Controls::Desktop, "W A S D"}};
    Device::Backend saved = Device::backend();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Device::backend().canQuit = c.canQuit;
        Device::backend().controls = [&c] { return c.controls; };
        ASSERT_TRUE(engine->loadSceneNow("MainMenu"));
        SceneObject* menu = nullptr;
        // The name alone does not settle it: the object must also carry the MainMenu component.
        // Should several match, the last one found is used.
        for (SceneObject* o : engine->liveObjects())
            if (o->name() == "Menu" && o->getComponent<MainMenu>()) menu = o;
        ASSERT_NE(menu, nullptr);
        menu->setActive(true);  // as the title's animation shows it
        frames(2);
        Transform* hint = menu->transform().find("Hint");
        Transform* quit = menu->transform().find("Quit");
        Transform* practice = menu->transform().find("Practice");
        ASSERT_TRUE(hint && quit && practice);
        EXPECT_NE(hint->object().getComponent<UIText>()->text.find(c.hintHas), std::string::npos)
            << hint->object().getComponent<UIText>()->text;
        // Quit follows canQuit, not the controls: the desktop and the desktop browser share the
        // same controls and hint, yet the first expects the button and the second does not.
        EXPECT_EQ(quit->object().activeFlag(), c.canQuit);
        EXPECT_TRUE(practice->object().activeFlag());
    }
    Device::backend() = saved;
}

}  // namespace
}  // namespace nl::test
