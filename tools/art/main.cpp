// Builds the sprite atlas: rasterises every SVG of content/art with rsvg-convert, bakes the text
// font, groups the sprites by the scenes that use them and packs them with the engine's own small
// pictures onto pages (atlas-N.rgba) described by atlas.json.
//
//   nl_atlas_pack --svg-dir content/art --content content --font DejaVuSans.ttf
//                 --rsvg /usr/bin/rsvg-convert --zoom 2 --work build/art --out build
//                 [--texts content/locale]
//
// The font holds Latin-1 and every character the translations (the .po files of --texts) use.
//
// A page is stored as raw premultiplied RGBA rows, top row first: it is read straight into the
// GPU at start-up, where decoding a PNG of the same pixels took several times as long.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "AtlasPacker.h"
#include "FontBaker.h"
#include "PageGrouping.h"
#include "SpriteTrim.h"
#include "SpriteUsage.h"
#include "SvgInfo.h"
#include "platform/render/BuiltinSprites.h"

namespace fs = std::filesystem;
using nl::Image;
using nl::art::AtlasPacker;

namespace {

// The size check and the packing must use the same border: room() takes it off twice, and the gap
// once, which leaves 2048 - 2 - 1 = 2045 pixels for a sprite.
constexpr int kSpriteBorder = 1;

struct Options {
    std::string svgDir, content, font, rsvg = "rsvg-convert", work, out, texts;
    float zoom = 2;
};

bool parse(int argc, char** argv, Options& o) {
    std::map<std::string, std::string*> text = {{"--svg-dir", &o.svgDir}, {"--content", &o.content},
                                                {"--font", &o.font},      {"--rsvg", &o.rsvg},
                                                {"--work", &o.work},      {"--out", &o.out},
                                                {"--texts", &o.texts}};
    // Arguments are read as pairs of key and value, and an unknown key is refused. A zoom that is
    // not a number comes out of strtof as 0 and fails the last test. --font and --texts may be
    // left out.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string key = argv[i];
        if (key == "--zoom")
            o.zoom = std::strtof(argv[i + 1], nullptr);
        else if (text.count(key))
            *text[key] = argv[i + 1];
        else
            return false;
    }
    return !o.svgDir.empty() && !o.content.empty() && !o.out.empty() && !o.work.empty() &&
           o.zoom > 0;
}

// Quotes a string for a POSIX shell. Within single quotes only the quote itself is special: it
// closes the string, adds an escaped quote and opens a new string, so it's becomes 'it'\''s'.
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

// `picture` holds pixels only until main moves it into the packer; from then on the sprite is
// reached by `slot` and its size is asked of the packer. `zoom` is the scale really used, the
// file's own or the build's.
struct Sprite {
    std::string name;
    Image picture;
    nl::art::SvgInfo info;
    float zoom;
    std::size_t slot = 0;
    nl::art::SpriteTrim trim;
    int fullWidth = 0, fullHeight = 0;  // the picture before its transparent margins were cut
};

std::string zoomText(float z) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", z);
    return buf;
}

// A picture too big for a page is the author's to fix; say by how much.
bool fitsAPage(const fs::path& svg, const Sprite& s) {
    int biggest = std::max(s.picture.width(), s.picture.height());
    int room = AtlasPacker::room(kSpriteBorder);
    if (biggest <= room) return true;
    // Rounded down to a hundredth so that the advice itself fits: 3000 pixels at zoom 2 give 2 *
    // 2045 / 3000 = 1.363, printed as 1.36, which makes about 2040 pixels.
    float suggested =
        std::floor(s.zoom * static_cast<float>(room) / static_cast<float>(biggest) * 100.0f) /
        100.0f;
    std::fprintf(stderr,
                 "%s: at zoom %s its picture is %d x %d pixels, more than an atlas page holds "
                 "(%d x %d at most); give its <svg> element data-zoom=\"%s\" or less\n",
                 svg.c_str(), zoomText(s.zoom).c_str(), s.picture.width(), s.picture.height(), room,
                 room, zoomText(suggested).c_str());
    return false;
}

// Rasterises every SVG; false if one is too big for a page. One that cannot be rasterised is left
// out (it draws as the placeholder) and the build goes on.
bool rasteriseAll(const Options& o, std::vector<Sprite>& sprites) {
    std::vector<fs::path> svgs;
    for (auto& e : fs::directory_iterator(o.svgDir))
        if (e.path().extension() == ".svg") svgs.push_back(e.path());
    // A directory is listed in no fixed order; sorting gives the sprites the same order on every
    // run.
    std::sort(svgs.begin(), svgs.end());
    bool ok = true;
    for (const fs::path& svg : svgs) {
        std::string error;
        nl::art::SvgInfo info = nl::art::SvgInfo::read(svg.string(), error);
        if (!error.empty()) std::fprintf(stderr, "%s: %s\n", svg.c_str(), error.c_str());
        float zoom = info.zoom > 0 ? info.zoom : o.zoom;
        fs::path png = fs::path(o.work) / (svg.stem().string() + ".png");
        Image picture;
        if (rasterise(o, svg, zoom, png)) picture = Image::loadPng(png.string(), error);
        if (picture.empty()) {
            std::fprintf(stderr, "%s: cannot be rasterised; it is left out of the atlas\n",
                         svg.c_str());
            continue;
        }
        sprites.push_back({svg.stem().string(), std::move(picture), info, zoom});
        Sprite& s = sprites.back();
        // The check stands before `&& ok` so that it runs for each picture, and one build reports
        // all that are too big instead of the first alone.
        ok = fitsAPage(svg, s) && ok;
        // The full size must be noted before the crop replaces the picture; describeTrim compares
        // it with the part kept.
        s.fullWidth = s.picture.width(), s.fullHeight = s.picture.height();
        s.trim = nl::art::SpriteTrim::of(s.picture);
        if (s.trim.trimmed(s.picture)) s.picture = s.trim.crop(s.picture);
    }
    return ok;
}

bool writePage(const Image& page, const fs::path& path) {
    std::ofstream out(path, std::ios::binary);
    // Pixels only, no header: a reader needs the width and height from atlas.json to cut the bytes
    // into rows.
    out.write(reinterpret_cast<const char*>(page.data()),
              static_cast<std::streamsize>(page.byteSize()));
    return static_cast<bool>(out);
}

// The characters of the translations, from their UTF-8 (a broken sequence is skipped: msgfmt
// refuses such a file anyway).
std::vector<std::uint32_t> translatedCharacters(const std::string& folder) {
    std::set<std::uint32_t> found;
    std::vector<fs::path> files;
    if (!folder.empty() && fs::is_directory(folder))
        for (auto& e : fs::directory_iterator(folder))
            if (e.path().extension() == ".po") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::size_t i = 0; i < s.size();) {
            auto c = static_cast<unsigned char>(s[i]);
            // The top bits of the lead byte tell how many bytes follow: 110 means one, 1110 two,
            // 11110 three. A stray continuation byte gives -1 and is stepped over, as is the lead
            // byte of a sequence cut off by the end of the file.
            int extra = c < 0x80         ? 0
                        : (c >> 5) == 6  ? 1
                        : (c >> 4) == 14 ? 2
                        : (c >> 3) == 30 ? 3
                                         : -1;
            if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
                ++i;
                continue;
            }
            // The mask keeps the 5, 4 or 3 payload bits of a longer sequence's lead byte. For C3
            // A9 that leaves 3, and 3 << 6 | 0x29 gives 0xE9, an e with an acute accent.
            std::uint32_t cp = extra == 0 ? c : c & (0x3Fu >> extra);
            for (int k = 1; k <= extra; ++k)
                cp = (cp << 6) |
                     (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3Fu);
            found.insert(cp);
            i += static_cast<std::size_t>(extra) + 1;
        }
    }
    return {found.begin(), found.end()};
}

nlohmann::json sceneIndex(const nl::art::SpriteUsage& usage, const std::vector<Sprite>& sprites,
                          const AtlasPacker& packer) {
    nlohmann::json scenes = nlohmann::json::object();
    for (const std::string& scene : usage.scenes()) {
        // Page 0 starts the common group, so each scene lists it. The set sorts and drops repeats:
        // sprites on pages 4, 2 and 4 give [0, 2, 4].
        std::set<int> pages{0};
        for (const Sprite& s : sprites)
            if (usage.persistent(s.name) || usage.scenesOf(s.name).count(scene))
                pages.insert(packer.place(s.slot).page);
        scenes[scene] = std::vector<int>(pages.begin(), pages.end());
    }
    return scenes;
}

// Says which scenes need more atlas than a phone can spare, and what is biggest in them: the art
// of such a scene wants a lower data-zoom.
void warnAboutBigScenes(const nlohmann::json& scenes, const AtlasPacker& packer,
                        const nl::art::SpriteUsage& usage, const std::vector<Sprite>& sprites) {
    // At 4 bytes a pixel a full 2048 x 2048 page takes 16 MiB, so this is one and a half of them.
    // Pages count at the size they were cut to.
    constexpr double kBudgetMiB = 24;
    for (auto& [scene, pages] : scenes.items()) {
        double bytes = 0;
        for (int p : pages) {
            const auto& size = packer.pages()[static_cast<std::size_t>(p)];
            bytes += 4.0 * size.width * size.height;
        }
        double mib = bytes / (1024.0 * 1024.0);
        if (mib <= kBudgetMiB) continue;
        std::vector<std::pair<long, std::string>> biggest;
        for (const Sprite& s : sprites)
            if (usage.scenesOf(s.name).count(scene)) {
                auto [w, h] = packer.size(s.slot);
                biggest.emplace_back(long(w) * h, s.name + " (" + std::to_string(w) + " x " +
                                                      std::to_string(h) + ")");
            }
        std::sort(biggest.rbegin(), biggest.rend());
        std::string list;
        for (std::size_t i = 0; i < std::min<std::size_t>(3, biggest.size()); ++i)
            list += (i ? ", " : "") + biggest[i].second;
        std::fprintf(stderr,
                     "atlas: warning: the scene %s needs %.1f MiB of atlas pages, more than %.0f "
                     "MiB; its biggest sprites are %s\n",
                     scene.c_str(), mib, kBudgetMiB, list.c_str());
    }
}

// Where the kept part lies in the whole picture, and what of it is opaque: the game draws the
// sprite at its whole size but shades only these pixels.
void describeTrim(const Sprite& s, nlohmann::json& entry) {
    const nl::art::SpriteTrim& t = s.trim;
    // Without these two entries the picture was kept whole. If a 100 x 80 picture shows only
    // columns 10 to 59 and rows 20 to 49, one more pixel is kept on each side: size is [100, 80],
    // offset [9, 19], and the packed part 52 x 32.
    if (t.width != s.fullWidth || t.height != s.fullHeight) {
        entry["size"] = {s.fullWidth, s.fullHeight};
        entry["offset"] = {t.x, t.y};
    }
    if (t.opaque) entry["opaque"] = true;
    // Counted from the top left of the whole picture, not of the packed part. It never appears
    // together with "opaque", since SpriteTrim empties the rectangle of a wholly opaque picture.
    if (t.opaqueWidth > 0)
        entry["opaqueRect"] = {t.opaqueX, t.opaqueY, t.opaqueWidth, t.opaqueHeight};
}

}  // namespace

// Runs the build in an order the steps depend on: trimmed sizes feed the grouping, the grouping
// sets the order of packing, and only packing yields the places that the index and the pages are
// written from. Returns 2 for bad arguments and 1 when a picture is too big or a page cannot be
// written; a missing font is only reported.
int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: nl_atlas_pack --svg-dir DIR --content DIR --font TTF --rsvg EXE "
                     "--zoom Z --work DIR --out DIR\n");
        return 2;
    }
    fs::create_directories(o.work);
    fs::create_directories(o.out);
    std::vector<Sprite> sprites;
    if (!rasteriseAll(o, sprites)) return 1;

    std::set<std::string> names;
    std::vector<nl::art::PageGrouping::Sprite> sizes;
    for (const Sprite& s : sprites) {
        names.insert(s.name);
        // The area after trimming, so the grouping weighs the pixels that will really take up a
        // page. It has to be read before the pictures are moved into the packer.
        sizes.push_back({s.name, long(s.picture.width()) * s.picture.height()});
    }
    std::vector<std::string> problems;
    nl::art::SpriteUsage usage = nl::art::SpriteUsage::scan(o.content, names, problems);
    for (const std::string& p : problems)
        std::fprintf(stderr, "%s\n", p.c_str());
    // Holds pointers into `sprites`, which must not grow or be reordered from here on.
    std::map<std::string, Sprite*> byName;
    for (Sprite& s : sprites)
        byName[s.name] = &s;

    // The packer starts in its first group, and no beginGroup() comes before the first planned
    // group. The engine's strip, the glyphs and the common sprites therefore share that group,
    // which the packer tries to keep on one page.
    AtlasPacker packer;
    std::size_t builtinSlot = packer.add(nl::BuiltinSprites::strip(), 0);
    nl::art::FontBaker font;
    std::string fontError;
    bool hasFont = !o.font.empty() && font.bake(o.font, translatedCharacters(o.texts), fontError);
    if (!hasFont) std::fprintf(stderr, "no font baked: %s\n", fontError.c_str());
    std::size_t firstGlyph = 0;
    for (const auto& g : font.glyphs()) {
        // No border is needed: each glyph picture already has its padding, where the field fades
        // out. Glyphs are added one after another, so glyph i has slot firstGlyph + i, which the
        // font index below relies on.
        std::size_t slot = packer.add(g.picture, 0);
        if (&g == &font.glyphs().front()) firstGlyph = slot;
    }
    for (const auto& group : nl::art::PageGrouping::plan(sizes, usage)) {
        for (const std::string& name : group.sprites) {
            Sprite& s = *byName[name];
            s.slot = packer.add(std::move(s.picture), kSpriteBorder);
        }
        // Called after each group, even an empty common one, so the next sprites never join it.
        // The call after the last group leaves no empty page, as pages are made from entries.
        packer.beginGroup();
    }
    std::string error;
    if (!packer.pack(error)) {
        std::fprintf(stderr, "atlas: %s\n", error.c_str());
        return 1;
    }

    nlohmann::json list = nlohmann::json::object();
    for (const Sprite& s : sprites) {
        AtlasPacker::Place p = packer.place(s.slot);
        auto [w, h] = packer.size(s.slot);
        // The place and size are those of the trimmed picture, without its border. Multiplying by
        // the zoom keeps the world size the same at any scale: 300 SVG pixels at 100 per unit
        // become 600 at 200 when the zoom is 2, still 3 units.
        list[s.name] = {{"page", p.page},
                        {"x", p.x},
                        {"y", p.y},
                        {"w", w},
                        {"h", h},
                        {"origin", {s.info.originX, s.info.originY}},
                        {"pixelsPerUnit", s.info.pixelsPerUnit * s.zoom}};
        describeTrim(s, list[s.name]);
    }
    nlohmann::json pages = nlohmann::json::array();
    long pixels = 0;
    for (int i = 0; i < static_cast<int>(packer.pages().size()); ++i) {
        Image page = packer.compose(i);
        page.premultiplyAlpha();
        // The number in the name is also the position in "pages" and the "page" of the sprites, so
        // pages must be written in the packer's order.
        std::string file = "atlas-" + std::to_string(i) + ".rgba";
        if (!writePage(page, fs::path(o.out) / file)) {
            std::fprintf(stderr, "atlas: cannot write %s/%s\n", o.out.c_str(), file.c_str());
            return 1;
        }
        pages.push_back({{"image", file},
                         {"width", page.width()},
                         {"height", page.height()},
                         {"format", "rgba8-premultiplied"}});
        pixels += long(page.width()) * page.height();
    }
    nlohmann::json index = {{"pages", pages}, {"sprites", list}};
    index["scenes"] = sceneIndex(usage, sprites, packer);
    warnAboutBigScenes(index["scenes"], packer, usage, sprites);
    AtlasPacker::Place b = packer.place(builtinSlot);
    // Like the glyphs, the strip is listed without a page number, which is why the first group has
    // to stay together on the first page.
    index["builtin"] = {{"x", b.x}, {"y", b.y}};
    if (hasFont) {
        std::vector<std::pair<int, int>> places;
        for (std::size_t i = 0; i < font.glyphs().size(); ++i) {
            AtlasPacker::Place g = packer.place(firstGlyph + i);
            places.emplace_back(g.x, g.y);
        }
        index["font"] = font.index(places);
    }
    // Written last, once the page files it names have been written; a failure above returns before
    // this point.
    std::ofstream((fs::path(o.out) / "atlas.json").string()) << index.dump(1) << "\n";
    std::printf("atlas: %zu sprites, %zu glyphs on %zu pages (%.1f MiB)\n", sprites.size(),
                font.glyphs().size(), packer.pages().size(),
                static_cast<double>(pixels) * 4 / (1024.0 * 1024.0));
    return 0;
}
