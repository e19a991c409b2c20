#pragma once
#include <string>

#include "platform/render/TextAnchor.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/UIGraphic.h"

namespace nl {

// Text in its element's rectangle, in the font of the atlas: `fontSize` canvas units to the em,
// placed by `alignment`, wrapped at spaces to the rectangle's width when `wrap` is on (lines that
// do not fit its height still show). Texts do not catch the pointer unless `takesTouches` is set.
class UIText : public UIGraphic {
public:
    std::string text;
    float fontSize = 36;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1;

    UIText() { takesTouches = false; }
    static void describe(Describe<UIText>& d);
    void draw(const UIDrawContext& context) override;

    // The laid-out text for a rectangle of this size (kept until something changes).
    const TextLayout::Result& layout(float width, float height);

private:
    TextLayout::Result cached_;
    std::string cachedText_;
    TextLayout::Settings cachedSettings_;
    bool cacheValid_ = false;
};

}  // namespace nl
