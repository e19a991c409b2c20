/*
 * Walks through the screens with sweep and checks the texts shown there: that the translators'
 * template has them, and that they fit their rectangles in each loaded language at five screen
 * shapes. Both tests take their texts from shownTexts() and collect problems in a set, reported
 * after the sweep, so one bad text does not hide the others. The second test adds an artificial
 * long German, built from the template, to the catalogues read from the translations folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/DeveloperStatsUIManager.h"
#include "flow/EveryScreenFixture.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UIText.h"
#include "support/TemplateTexts.h"
#include "tilt/TiltSensitivityUI.h"

namespace nl::test {
namespace {

// Counts only the letters a to z in either case, so a text such as "12:30" is passed over.
bool hasLetters(const std::string& s) {
    return std::any_of(s.begin(), s.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

// German runs long: each text two fifths longer, in long words with umlauts, its placeholders kept.
MessageCatalogue longGerman() {
    MessageCatalogue out;
    for (const std::string& t : templateTexts()) {
        std::string longer;
        std::size_t word = 0;
        // Runs one step past the last character, so that the final word gets its extra letters
        // too.
        for (std::size_t i = 0; i <= t.size(); ++i) {
            bool ends = i == t.size() || t[i] == ' ' || t[i] == '\n';
            if (ends && word > 0 && t[i - 1] != '}') {
                // Two fifths of the word's length, rounded up, in alternating letters: "Pause" has
                // 5 characters, (10 + 4) / 5 gives 2, and "äe" is added. A word of one letter
                // still gets one more.
                for (std::size_t k = 0; k < (word * 2 + 4) / 5; ++k)
                    longer += k % 2 ? "e" : "\u00e4";
                word = 0;
            }
            if (i < t.size()) longer += t[i];
            word = ends ? 0 : word + 1;
        }
        out.add(t, longer);
    }
    return out;
}

// The texts a player reads, on every screen.
class EveryText : public EveryScreenTest {
protected:
    // The texts on screen, but the developer statistics.
    std::vector<UIText*> shownTexts() const {
        std::vector<UIText*> out;
        for (UIText* t : engine->findComponents<UIText>()) {
            bool developer = false;
            // Searches the object and all its ancestors, since the statistics component may sit
            // well above the text.
            for (SceneObject* p = &t->object(); p; p = p->parentObject())
                developer = developer || p->getComponent<DeveloperStatsUIManager>();
            if (!developer && t->translated && hasLetters(t->text)) out.push_back(t);
        }
        return out;
    }
};

// The template has every text a player reads: one missing from it could never be translated.
TEST_F(EveryText, TheTranslatorsTemplateHasEveryTextAPlayerReads) {
    std::vector<std::string> texts = templateTexts();
    std::set<std::string> known(texts.begin(), texts.end()), missing;
    sweep([&](const std::string& where) {
        for (UIText* t : shownTexts())
            if (!known.count(t->message()) && hasLetters(t->message()))
                missing.insert(where + ": " + t->object().path() + " \"" + t->message() + "\"");
    });
    for (const std::string& m : missing)
        ADD_FAILURE() << m;
}

// Every text, in every language and a German that runs long, fits its rectangle at every screen
// shape from 4:3 to 21:9 and on a phone held upright, drawn no smaller than its smallest size.
TEST_F(EveryText, EveryTextFitsItsPlaceInEveryLanguageAndScreenShape) {
    struct Language {
        std::string code;
        MessageCatalogue catalogue;
    };
    std::vector<Language> languages{{"long German", longGerman()}};
    for (auto& e : std::filesystem::directory_iterator(Translations::folder())) {
        // The file's name without its extension serves as the language code.
        Language l{e.path().stem().string(), {}};
        std::string error;
        ASSERT_TRUE(l.catalogue.load(e.path().string(), error)) << e.path() << ": " << error;
        languages.push_back(std::move(l));
    }
    const std::pair<int, int> shapes[] = {
        {1440, 1080}, {1920, 1080}, {2400, 1080}, {2520, 1080}, {780, 1688}};
    UISystem* ui = engine->system<UISystem>();
    std::set<std::string> overflowing;
    sweep([&](const std::string& where) {
        for (auto [w, h] : shapes) {
            Screen::setSize(w, h);
            // The rectangles follow the new screen size only after a frame, so this has to come
            // before they are measured.
            frame();
            for (const Language& l : languages) {
                ui->translations().choose(l.code, l.catalogue);
                for (UIText* t : shownTexts()) {
                    UIRect r;
                    float scale = scaleOf(t->object());
                    if (!ui->screenRect(t->object(), r) || scale <= 0) continue;
                    // The rectangle is in screen pixels while the layout works in the text's own
                    // units: 600 pixels at a scale of 1.5 are 400 units. A scale of zero was
                    // skipped above, as it would divide by zero.
                    float width = r.width / scale, height = r.height / scale;
                    if (width <= 0 || height <= 0) continue;
                    const TextLayout::Result& laid = t->layout(width, height);
                    // One unit of slack in each direction keeps rounding from being reported as
                    // overflow.
                    if (laid.size.x <= width + 1 && laid.size.y <= height + 1) continue;
                    overflowing.insert(
                        where + " in " + l.code + ": " + t->object().path() + " \"" +
                        t->shown().substr(0, 40) + "\" needs " + std::to_string(int(laid.size.x)) +
                        " x " + std::to_string(int(laid.size.y)) + " of " +
                        std::to_string(int(width)) + " x " + std::to_string(int(height)));
                }
            }
            // Back to English, so that the next shape and the next screen start from the same
            // language.
            ui->translations().choose("en");
        }
        Screen::setSize(1280, 720);
        frame();
    });
    for (const std::string& o : overflowing)
        ADD_FAILURE() << o;
}

}  // namespace
}  // namespace nl::test
