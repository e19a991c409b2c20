#pragma once
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/Font.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteFrame.h"

namespace nl {

// The one texture atlas: every sprite of content/art (rasterised at build time; a sprite is named
// by its SVG file's stem), the engine's own small pictures and the text font. It is found through
// NL_ATLAS (a path to atlas.json), next to the executable, or in the build folder.
//
// A sprite name the atlas does not hold draws as magenta and black checks, with one warning per
// name; without an atlas at all every sprite does so and text is not drawn.
class SpriteAtlas {
public:
    static SpriteAtlas& shared();
    // Reads an index and remembers where its picture is; the picture is read on first use.
    static std::unique_ptr<SpriteAtlas> load(const std::string& indexPath);
    // Only the engine's own pictures: what is used when there is no atlas.
    static std::unique_ptr<SpriteAtlas> builtinOnly();

    const SpriteFrame* find(std::string_view name) const;
    // The sprite, or the placeholder (warning once per name) when there is none by that name.
    const SpriteFrame& resolve(std::string_view name) const;
    const SpriteFrame& white() const { return white_; }
    const SpriteFrame& placeholder() const { return missing_; }
    const SpriteFrame& dot() const { return dot_; }
    const Font& font() const { return font_; }
    std::vector<std::string> names() const;
    const std::string& source() const { return source_; }

    // The atlas picture, premultiplied, for the GPU; read from disk on each call.
    Image takePixels() const;

private:
    bool readIndex(const std::string& path);
    void useBuiltins(int x, int y, int width, int height);

    std::string source_;
    std::string imagePath_;
    int width_ = 0, height_ = 0;
    std::unordered_map<std::string, SpriteFrame> sprites_;
    SpriteFrame white_, missing_, dot_;
    Font font_;
    mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace nl
