#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/TextAnchor.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/UIGraphic.h"

namespace nl {

// Text in its element's rectangle, in the font of the atlas: `fontSize` canvas units to the em,
// placed by `alignment`, wrapped at spaces to the rectangle's width when `wrap` is on (lines that
// do not fit its height still show). Texts do not catch the pointer unless `takesTouches` is set.
// `text` is English: it shows in the language of the UI system's translations, looked up when it
// is laid out, so a change of language shows at the next frame. A text the code composes is set
// with show(), whose pattern and arguments are translated the same way; `text` then holds its
// English. `translated` off shows `text` as it stands (a language's own name). A text too big for
// its rectangle (a longer language's) is drawn smaller, down to `smallestFontSize` at most.
class UIText : public UIGraphic {
public:
    std::string text;
    bool translated = true;
    float fontSize = 36;
    float smallestFontSize = 24;  // 12 CSS px on a phone, for the game's 720-unit-high canvases
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1;

    UIText() { takesTouches = false; }
    static void describe(Describe<UIText>& d);
    void draw(const UIDrawContext& context) override;

    // Shows `pattern` ("Wave {0} of {1}") with the arguments put in, in the chosen language.
    void show(std::string pattern, std::vector<std::string> arguments = {});
    // What the player reads now: the translation, arguments put in.
    std::string shown() const;
    // What is looked up in the catalogue: show()'s pattern, or else the text.
    const std::string& message() const {
        return !pattern_.empty() && text == patternEnglish_ ? pattern_ : text;
    }

    // The laid-out text for a rectangle of this size (kept until something changes).
    const TextLayout::Result& layout(float width, float height);
    // The font size the last layout drew at: `fontSize`, or less where the text did not fit.
    float laidOutFontSize() const;

private:
    std::string pattern_;  // what show() was given; empty for a plain text
    std::vector<std::string> arguments_;
    std::string patternEnglish_;  // the English show() made, to tell that `text` was set since
    TextLayout::Result cached_;
    std::string cachedText_;
    std::uint64_t cachedRevision_ = 0;
    float cachedSmallest_ = 0;
    TextLayout::Settings cachedSettings_;
    bool cacheValid_ = false;
};

}  // namespace nl
