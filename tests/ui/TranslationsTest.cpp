#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Paths.h"
#include "platform/ui/Translations.h"

namespace nl::test {
namespace {

// The device's preferred languages, as a desktop's locale or a browser's list names them, lead to
// the first that the game has; nothing the game has leads to English.
TEST(Translations, TheDevicesFirstLanguageTheGameHasIsChosen) {
    Paths::setContentFolder(NL_CONTENT_DIR);
    struct Case {
        std::vector<std::string> preferred;
        const char* chosen;
    };
    const Case cases[] = {
        {{"de_DE.UTF-8"}, "de"},
        {{"pt_BR"}, "pt_BR"},
        {{"pt_PT.UTF-8"}, "pt_BR"},  // closer for a Portuguese reader than English
        {{"fr_CA.UTF-8@euro"}, "fr"},
        {{"es-MX"}, "es"},
        {{"pt-br"}, "pt_BR"},
        {{"ja-JP", "es-ES", "de"}, "es"},  // a browser's list: the first the game has
        {{"en-US", "de"}, "en"},
        {{"C.UTF-8"}, "en"},
        {{"POSIX"}, "en"},
        {{"ja_JP"}, "en"},
        {{}, "en"},
        {{""}, "en"},
    };
    Translations t;
    for (const Case& c : cases)
        EXPECT_EQ(t.firstSupported(c.preferred), c.chosen) << ::testing::PrintToString(c.preferred);
}

TEST(Translations, EachLanguageIsListedByItsOwnName) {
    Paths::setContentFolder(NL_CONTENT_DIR);
    Translations t;
    std::vector<std::string> names;
    for (const auto& l : t.languages())
        names.push_back(l.name);
    EXPECT_EQ(names, (std::vector<std::string>{"English", "Español", "Français", "Deutsch",
                                               "Português (Brasil)"}));
}

// The numbers the code writes (the tilt sensitivity, a stopwatch's seconds) in the language's own
// marks; a text that only looks like one, or English, is left as it is.
TEST(Translations, NumbersAreWrittenWithTheLanguagesMarks) {
    Paths::setContentFolder(NL_CONTENT_DIR);
    struct Case {
        const char* language;
        const char* argument;
        const char* shown;
    };
    const Case cases[] = {
        {"en", "1.6", "1.6"},         {"de", "1.6", "1,6"},
        {"de", "1,234.5", "1.234,5"}, {"fr", "1,234.5", "1\u00a0234,5"},
        {"pt_BR", "-0.5", "-0,5"},    {"es", "12", "12"},
        {"de", "1.6x", "1.6x"},       {"de", "W A S D.", "W A S D."},
    };
    Translations t;
    for (const Case& c : cases) {
        t.choose(c.language);
        EXPECT_EQ(t.format("{0}", {c.argument}), c.shown) << c.language << " " << c.argument;
    }
}

}  // namespace
}  // namespace nl::test
