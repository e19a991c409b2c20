/*
 * Runs the main menu: each frame it refreshes the language label and the hint from the current
 * language and controls, so changes of either appear without being announced. The button
 * operations are registered by name in describe and either load a scene, switch the language or
 * quit.
 */
#include "core/MainMenu.h"

#include "core/GameManager.h"
#include "core/LanguageChoice.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Device.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UIText.h"

namespace nl {

NL_COMPONENT(MainMenu);

void MainMenu::describe(Describe<MainMenu>& d) {
    NL_FIELDS(d, onboardingScene, hint, phoneHint, touchHint, quitButton, languageLabel);
    d.op("PlayGame", &MainMenu::PlayGame)
        .op("QuitGame", &MainMenu::QuitGame)
        .op("NextLanguage", &MainMenu::NextLanguage);
}

void MainMenu::onFirstFrame() {
    // Kept before onFrame can overwrite it, since the hint itself is the only source of the
    // desktop wording.
    if (hint) desktopHint_ = hint->text;
    // The buttons stand in a column, so the others keep their places without Quit.
    if (!engine().system<Device>()->canQuit() && quitButton) quitButton->setActive(false);
    // Sets the texts within this first frame already.
    onFrame();
}

// Touch may take over the steering a moment after the first tap, when no sensor answers.
void MainMenu::onFrame() {
    if (UIText* label = languageLabel.get()) label->text = LanguageChoice::Name(engine());
    if (!hint) return;
    Device::Controls c = engine().system<Device>()->controls();
    const std::string& text = c == Device::Controls::PhoneTilt    ? phoneHint
                              : c == Device::Controls::PhoneTouch ? touchHint
                                                                  : desktopHint_;
    // An empty text leaves the hint as it was.
    if (!text.empty() && hint->text != text) hint->text = text;
}

void MainMenu::PlayGame() {
    GameManager* gm = GameManager::ins.get();
    // Without a game manager or an onboarding scene, play goes straight on to the next scene.
    if (gm && !onboardingScene.empty() && !gm->OnboardingDone()) {
        engine().loadScene(onboardingScene);
        return;
    }
    engine().time().setTimeScale(1);
    engine().loadScene(engine().sceneIndex() + 1);
}

void MainMenu::NextLanguage() {
    LanguageChoice::Choose(engine(), LanguageChoice::Next(engine()));
    Log::info("The texts are in " + LanguageChoice::Name(engine()));
}

void MainMenu::QuitGame() {
    Log::info("QUIT!");
    engine().system<Device>()->quit();
}

}  // namespace nl
