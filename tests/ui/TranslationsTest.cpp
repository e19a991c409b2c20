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

}  // namespace
}  // namespace nl::test
