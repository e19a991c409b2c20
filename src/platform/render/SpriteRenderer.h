#pragma once
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/render/Renderable.h"

namespace nl {

struct SpriteFrame;
class Texture;

// Draws a sprite of the atlas (named by its SVG's file stem) at its object, tinted by `color`,
// mirrored about its origin by the flips. An empty sprite draws nothing; an unknown one draws as
// the placeholder. With `texture` set it shows that texture instead (a shared texture, or a
// render texture's picture by its name), `pixelsPerUnit` of its pixels to a world unit.
class SpriteRenderer : public Renderable {
public:
    std::string sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    std::string texture;
    float pixelsPerUnit = 100;
    Vec2 size;  // world units; (0, 0): the picture's own size

    static void describe(Describe<SpriteRenderer>& d);
    void collect(DrawList& list, const CameraView& view) override;

    // The size drawn, in the object's units before its scale.
    Vec2 drawnSize() const;

private:
    const SpriteFrame* frame() const;
    mutable const SpriteFrame* frame_ = nullptr;
    mutable std::string frameName_;
};

}  // namespace nl
