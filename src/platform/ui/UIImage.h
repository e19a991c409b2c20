#pragma once
#include <string>

#include "platform/ui/FillOrigin.h"
#include "platform/ui/UIGraphic.h"

namespace nl {

struct SpriteFrame;

// A sprite of the atlas stretched over its element's rectangle and tinted by `color`; with no
// sprite, a plain rectangle of that colour. `filled` (0..1) shows only that share of it,
// horizontally from `fillOrigin`: a progress bar. With `texture` set it shows that texture (a
// shared texture or a render texture's picture) instead of a sprite.
class UIImage : public UIGraphic {
public:
    std::string sprite;
    float filled = 1;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool keepAspect = false;
    std::string texture;

    static void describe(Describe<UIImage>& d);
    void draw(const UIDrawContext& context) override;

private:
    const SpriteFrame* frame() const;
    mutable const SpriteFrame* frame_ = nullptr;
    mutable std::string frameName_;
};

}  // namespace nl
