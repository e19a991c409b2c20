/*
 * Connects the translations held by the UI system with the language kept in the save data. Restore
 * picks the language at start, and Choose switches it and saves the choice. Next gives the code
 * that follows the current one, without selecting it.
 */
#include "core/LanguageChoice.h"

#include "core/SaveGameData.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Device.h"
#include "platform/ui/UISystem.h"

namespace nl {

Translations& LanguageChoice::translations(Engine& engine) {
    return engine.system<UISystem>()->translations();
}

void LanguageChoice::Restore(Engine& engine) {
    Translations& t = translations(engine);
    std::optional<LanguageData> saved = SaveGameData::LoadLanguageData();
    if (saved && !t.supports(saved->Language)) {
        Log::warning("The saved language \"" + saved->Language +
                     "\" is not one the game has: the device's language is used");
        saved.reset();
    }
    t.choose(saved ? saved->Language : t.firstSupported(engine.system<Device>()->languages()));
}

void LanguageChoice::Choose(Engine& engine, const std::string& code) {
    Translations& t = translations(engine);
    t.choose(code);
    LanguageData data;
    // What is saved is the language the translations report after the choice, not the code passed
    // in.
    data.Language = t.language();
    SaveGameData::SaveLanguageData(data);
}

std::string LanguageChoice::Next(Engine& engine) {
    Translations& t = translations(engine);
    const auto& all = t.languages();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].code == t.language()) return all[(i + 1) % all.size()].code;
    // Reached when the current language is not listed; the list must not be empty.
    return all.front().code;
}

std::string LanguageChoice::Name(Engine& engine) {
    Translations& t = translations(engine);
    for (const auto& l : t.languages())
        if (l.code == t.language()) return l.name;
    return t.language();
}

}  // namespace nl
