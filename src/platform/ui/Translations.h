#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/MessageCatalogue.h"

namespace nl {

// The language the texts are shown in, and its catalogue (one per engine, held by the UI system).
// The languages are those content/locale/languages.json lists, each by its own name; each but
// English has a catalogue LANG.mo, compiled at build time from content/locale/LANG.po and found
// through $NL_LOCALE, a locale folder beside the executable, or the build's own (NL_LOCALE_DIR).
// A text the catalogue lacks, or every text when it cannot be read, shows in English.
class Translations {
public:
    static constexpr const char* kEnglish = "en";
    struct Language {
        std::string code;               // "de", "pt_BR": the name of its catalogue
        std::string name;               // its own name: "Deutsch"
        std::string decimalMark = ".";  // how it writes 1,234.5
        std::string groupMark = ",";
    };

    // The languages of the content, English first; English alone if the list cannot be read.
    const std::vector<Language>& languages();
    bool supports(std::string_view code);
    // Shows every text in `code` from now on; an unknown code means English.
    void choose(const std::string& code);
    // Shows every text from a catalogue made in code, under a name of its own (a test's language).
    void choose(const std::string& code, MessageCatalogue catalogue);
    const std::string& language() const { return language_; }
    // Moves on at each choice, so that what was laid out in the old language is laid out again.
    std::uint64_t revision() const { return revision_; }

    const std::string& translate(const std::string& english) const {
        return catalogue_.translate(english);
    }
    // The pattern's translation with the arguments put in: each translated where it is a text,
    // written with the language's marks where it is a number.
    std::string format(const std::string& pattern, const std::vector<std::string>& arguments) const;
    // A number written the English way ("1,234.5") as the language writes it ("1.234,5").
    std::string number(const std::string& english) const;

    // The first of a device's preferred languages that the game has: POSIX locales ("de_DE.UTF-8")
    // or browser tags ("pt-BR"); English when none is. Portuguese of anywhere reads the Brazilian.
    std::string firstSupported(const std::vector<std::string>& preferred);
    // The desktop's language, from LC_ALL, LC_MESSAGES or LANG (the first one set).
    static std::vector<std::string> desktopLanguages();

    static std::string folder();

private:
    std::string match(std::string_view preferred);

    std::vector<Language> languages_;
    bool listed_ = false;
    std::string language_ = kEnglish;
    Language marks_;  // the chosen language's decimal and group marks
    MessageCatalogue catalogue_;
    std::uint64_t revision_ = 0;
};

}  // namespace nl
