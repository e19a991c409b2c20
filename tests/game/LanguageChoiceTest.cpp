#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/SaveGameData.h"
#include "game/WholeGame.h"
#include "platform/ui/UISystem.h"
#include "support/MoFile.h"
#include "support/TempFolder.h"
#include "support/TemplateTexts.h"

namespace nl::test {
namespace {

// Languages of the test's own: each text of the template in angle quotes.
class LanguageChoice : public WholeGame {
protected:
    void SetUp() override {
        std::vector<std::pair<std::string, std::string>> entries;
        for (const std::string& t : templateTexts())
            entries.emplace_back(t, "\u00ab" + t + "\u00bb");
        std::sort(entries.begin(), entries.end());
        auto bytes = moFile(entries);
        for (const char* language : {"es", "fr", "de", "pt_BR"})
            std::ofstream(locale_.file(std::string(language) + ".mo"), std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
        setenv("NL_LOCALE", locale_.path().c_str(), 1);
        WholeGame::SetUp();
    }
    void TearDown() override {
        WholeGame::TearDown();
        unsetenv("NL_LOCALE");
    }
    const Translations& translations() const { return engine->system<UISystem>()->translations(); }
    // The texts of the scene and of the persistent panels that are not what their language shows.
    std::vector<std::string> untranslated() const {
        std::vector<std::string> out;
        for (UIText* t : engine->findComponents<UIText>(true)) {
            bool words = std::any_of(t->text.begin(), t->text.end(), [](char c) {
                return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
            });
            std::string shown = t->shown();
            if (t->translated && words && shown.rfind("\u00ab", 0) != 0)
                out.push_back(t->object().path() + ": " + shown);
        }
        return out;
    }

private:
    TempFolder locale_{"nl-locale"};
};

// In the main menu the language button moves on through the languages, each named by its own
// name; at German every text of the menu and of the game's panels shows in German at once, and
// the next start of the game is in German too.
TEST_F(LanguageChoice, TheMenusChoiceChangesEveryTextAndOutlivesARestart) {
    LogCapture log;
    frame();
    runUntil([] { return false; }, 5);
    EXPECT_EQ(translations().language(), "en") << "the tests' device names no language";
    auto label = [&] {
        return engine->find("Menu/Language/Label")->getComponent<UIText>()->shown();
    };
    EXPECT_EQ(label(), "English");
    UIText& play = *engine->find("Menu/Play/Label")->getComponent<UIText>();
    EXPECT_EQ(play.layout(300, 100).quads.size(), 4u) << "Play";
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) {
        click("Menu/Language");
        frame();
        names.push_back(label());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Español", "Français", "Deutsch"}));
    EXPECT_TRUE(untranslated().empty()) << ::testing::PrintToString(untranslated());
    EXPECT_EQ(play.shown(), "\u00abPlay\u00bb");
    EXPECT_EQ(play.layout(300, 100).quads.size(), 6u) << "drawn anew in the new language";

    newRun();
    frame();
    EXPECT_EQ(translations().language(), "de") << "the choice is saved";
    EXPECT_EQ(label(), "Deutsch");
    EXPECT_TRUE(untranslated().empty()) << ::testing::PrintToString(untranslated());
    click("Menu/Language");
    frame();
    click("Menu/Language");
    frame();
    EXPECT_EQ(label(), "English") << "after the last language, the first";
    EXPECT_EQ(engine->find("Menu/Play/Label")->getComponent<UIText>()->shown(), "Play");
    EXPECT_EQ(log.count(LogLevel::Warning) + log.count(LogLevel::Error), 0) << log.text();
}

// A damaged choice file is set aside with a message and the game starts in the device's language;
// a catalogue that cannot be read leaves the texts in English.
TEST_F(LanguageChoice, ADamagedChoiceOrCatalogueLeavesEnglish) {
    std::ofstream(SaveGameData::LanguageSaveLocation(), std::ios::binary) << "not a save file";
    LogCapture log;
    newRun();
    frame();
    EXPECT_EQ(translations().language(), "en");
    EXPECT_TRUE(log.contains(LogLevel::Error, "language.fun")) << log.text();

    setenv("NL_LOCALE", "/nonexistent", 1);
    click("Menu/Language");  // Español: no catalogue there
    frame();
    EXPECT_TRUE(log.contains(LogLevel::Error, "es.mo")) << log.text();
    EXPECT_EQ(engine->find("Menu/Play/Label")->getComponent<UIText>()->shown(), "Play");
}

}  // namespace
}  // namespace nl::test
