#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/render/Font.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/Texture.h"

namespace nl {

// The texture atlas: every sprite of content/art (rasterised at build time; a sprite is named by
// its SVG file's stem), the engine's own small pictures and the text font, on pages of at most
// 2048 x 2048 pixels. The first page holds what every scene needs (the font, the engine's
// pictures, the persistent objects' sprites); the others hold the sprites of the scenes that use
// them, and the index says which pages each scene needs. It is found through NL_ATLAS (a path to
// atlas.json), next to the executable, or in the build folder.
//
// A page is stored as raw premultiplied RGBA and read from disk whenever the GPU needs it; the
// atlas itself keeps only the index in memory.
//
// A sprite name the atlas does not hold draws as magenta and black checks, with one warning per
// name; without an atlas at all every sprite does so and text is not drawn.
class SpriteAtlas {
public:
    static SpriteAtlas& shared();
    // Reads an index and remembers where its pages are; they are read on first use.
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

    int pageCount() const { return static_cast<int>(pages_.size()); }
    std::pair<int, int> pageSize(int page) const;
    // The pages a scene draws from, or null for a scene the index does not know (which then
    // keeps whatever is loaded).
    const std::vector<int>* pagesOf(std::string_view scene) const;
    // A page's pixels, premultiplied, read from disk band by band into `sink`. A page that cannot
    // be read comes out transparent (the first one still with the engine's pictures, so
    // placeholders show).
    void streamPage(int page, const Texture::RowSink& sink) const;
    // The same, as one picture.
    Image loadPage(int page) const;

private:
    struct Page {
        std::string path;
        int width = 0, height = 0;
    };
    bool readIndex(const std::string& path);
    bool readPages(const std::string& folder, const nlohmann::json& list);
    void readSprites(const nlohmann::json& list);
    void useBuiltins(int x, int y);
    Image blankPage(int page) const;

    std::string source_;
    std::vector<Page> pages_;
    std::unordered_map<std::string, SpriteFrame> sprites_;
    std::map<std::string, std::vector<int>, std::less<>> scenes_;
    SpriteFrame white_, missing_, dot_;
    Font font_;
    mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace nl
