#pragma once
#include <string>

namespace nl {

class Engine;
class Translations;

// The language the texts are shown in: the one the player chose in the main menu (saved in
// "/language.fun"), or else the device's first language the game has, or else English.
class LanguageChoice {
public:
    // At start-up, from the saved choice or the device.
    static void Restore(Engine& engine);
    // The player's choice: shown at once and saved.
    static void Choose(Engine& engine, const std::string& code);
    // The language after the present one in the menu's list (back to the first after the last).
    static std::string Next(Engine& engine);
    // The present language's own name ("Deutsch").
    static std::string Name(Engine& engine);

private:
    static Translations& translations(Engine& engine);
};

}  // namespace nl
