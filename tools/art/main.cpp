// Builds the sprite atlas: rasterises every SVG of content/art with rsvg-convert, bakes the text
// font, and packs them with the engine's own small pictures into atlas.png and atlas.json.
//
//   nl_atlas_pack --svg-dir content/art --font DejaVuSans.ttf --rsvg /usr/bin/rsvg-convert
//                 --zoom 2 --work build/art --out build
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "AtlasPacker.h"
#include "FontBaker.h"
#include "SvgInfo.h"
#include "platform/render/BuiltinSprites.h"

namespace fs = std::filesystem;
using nl::Image;

namespace {

struct Options {
    std::string svgDir, font, rsvg = "rsvg-convert", work, out;
    float zoom = 2;
};

bool parse(int argc, char** argv, Options& o) {
    std::map<std::string, std::string*> text = {{"--svg-dir", &o.svgDir},
                                                {"--font", &o.font},
                                                {"--rsvg", &o.rsvg},
                                                {"--work", &o.work},
                                                {"--out", &o.out}};
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string key = argv[i];
        if (key == "--zoom")
            o.zoom = std::strtof(argv[i + 1], nullptr);
        else if (text.count(key))
            *text[key] = argv[i + 1];
        else
            return false;
    }
    return !o.svgDir.empty() && !o.out.empty() && !o.work.empty() && o.zoom > 0;
}

std::string quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

bool rasterise(const Options& o, const fs::path& svg, float zoom, const fs::path& png) {
    std::string cmd = quoted(o.rsvg) + " --format png --zoom " + std::to_string(zoom) +
                      " --output " + quoted(png.string()) + " " + quoted(svg.string());
    return std::system(cmd.c_str()) == 0;
}

struct Sprite {
    std::string name;
    std::size_t slot;
    nl::art::SvgInfo info;
    float zoom;
};

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: nl_atlas_pack --svg-dir DIR --font TTF --rsvg EXE --zoom Z "
                     "--work DIR --out DIR\n");
        return 2;
    }
    fs::create_directories(o.work);
    fs::create_directories(o.out);
    std::vector<fs::path> svgs;
    for (auto& e : fs::directory_iterator(o.svgDir))
        if (e.path().extension() == ".svg") svgs.push_back(e.path());
    std::sort(svgs.begin(), svgs.end());

    nl::art::AtlasPacker packer;
    std::vector<Sprite> sprites;
    int failures = 0;
    for (const fs::path& svg : svgs) {
        std::string error;
        nl::art::SvgInfo info = nl::art::SvgInfo::read(svg.string(), error);
        if (!error.empty()) std::fprintf(stderr, "%s: %s\n", svg.c_str(), error.c_str());
        float zoom = info.zoom > 0 ? info.zoom : o.zoom;
        fs::path png = fs::path(o.work) / (svg.stem().string() + ".png");
        Image picture;
        if (rasterise(o, svg, zoom, png)) picture = Image::loadPng(png.string(), error);
        if (picture.empty()) {
            // Left out of the atlas, the sprite draws as the placeholder; the build goes on.
            std::fprintf(stderr, "%s: cannot be rasterised; it is left out of the atlas\n",
                         svg.c_str());
            ++failures;
            continue;
        }
        sprites.push_back({svg.stem().string(), packer.add(std::move(picture), 1), info, zoom});
    }
    std::size_t builtinSlot = packer.add(nl::BuiltinSprites::strip(), 0);
    nl::art::FontBaker font;
    std::string fontError;
    bool hasFont = !o.font.empty() && font.bake(o.font, fontError);
    if (!hasFont) std::fprintf(stderr, "no font baked: %s\n", fontError.c_str());
    std::size_t firstGlyph = 0;
    for (const auto& g : font.glyphs()) {
        std::size_t slot = packer.add(g.picture, 0);
        if (&g == &font.glyphs().front()) firstGlyph = slot;
    }
    std::string error;
    if (!packer.pack(error)) {
        std::fprintf(stderr, "atlas: %s\n", error.c_str());
        return 1;
    }
    nlohmann::json index = {
        {"image", "atlas.png"}, {"width", packer.width()}, {"height", packer.height()}};
    nlohmann::json list = nlohmann::json::object();
    for (const Sprite& s : sprites) {
        auto [x, y] = packer.place(s.slot);
        auto [w, h] = packer.size(s.slot);
        list[s.name] = {{"x", x},
                        {"y", y},
                        {"w", w},
                        {"h", h},
                        {"pivot", {s.info.pivotX, s.info.pivotY}},
                        {"pixelsPerUnit", s.info.pixelsPerUnit * s.zoom}};
    }
    index["sprites"] = list;
    auto [bx, by] = packer.place(builtinSlot);
    index["builtin"] = {{"x", bx}, {"y", by}};
    if (hasFont) {
        std::vector<std::pair<int, int>> places;
        for (std::size_t i = 0; i < font.glyphs().size(); ++i)
            places.push_back(packer.place(firstGlyph + i));
        index["font"] = font.index(places);
    }
    Image atlas = packer.compose();
    if (!atlas.savePng((fs::path(o.out) / "atlas.png").string())) {
        std::fprintf(stderr, "atlas: cannot write %s/atlas.png\n", o.out.c_str());
        return 1;
    }
    std::ofstream((fs::path(o.out) / "atlas.json").string()) << index.dump(1) << "\n";
    std::printf("atlas: %zu sprites, %zu glyphs in %d x %d pixels%s\n", sprites.size(),
                font.glyphs().size(), packer.width(), packer.height(),
                failures ? " (some SVGs left out)" : "");
    return 0;
}
