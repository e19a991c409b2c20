/*
 * Reads the sprite atlas's JSON index and hands out its frames, falling back to the built-in
 * pictures when no index loads. Pages are read first, since sprites, built-ins and the font all
 * need page sizes to turn pixels into texture coordinates. Lookups by name then give a frame or
 * the placeholder. Pixels stay on disk until a page is streamed, in bands of rows, to a sink such
 * as the one that assembles a whole image.
 */
#include "platform/render/SpriteAtlas.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/render/BuiltinSprites.h"

namespace nl {

namespace {

// In order of preference: the first of these that exists and loads is used.
std::vector<std::string> candidates() {
    std::vector<std::string> out;
    if (const char* env = std::getenv("NL_ATLAS"); env && *env) out.push_back(env);
    if (auto dir = Paths::executableFolder(); !dir.empty()) out.push_back(dir + "/atlas.json");
#ifdef NL_ATLAS_DIR
    out.push_back(std::string(NL_ATLAS_DIR) + "/atlas.json");
#endif
    return out;
}

// Takes pixels from the page's top left and gives fractions of the page, v growing downwards. On a
// page 1024 wide, x = 256 and w = 128 give u0 = 0.25 and u1 = 0.375.
SpriteFrame frameAt(std::string name, float x, float y, float w, float h, float atlasW,
                    float atlasH) {
    SpriteFrame f;
    f.name = std::move(name);
    f.u0 = x / atlasW, f.v0 = y / atlasH;
    f.u1 = (x + w) / atlasW, f.v1 = (y + h) / atlasH;
    f.width = static_cast<int>(w);
    f.height = static_cast<int>(h);
    return f;
}

float num(const nlohmann::json& j, const char* key, float fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

// The `N` numbers of a list in the index, or false if it is not one.
template <std::size_t N>
bool numbers(const nlohmann::json& j, const char* key, float (&out)[N]) {
    // On failure part of `out` may already be written, so callers may use it only after true.
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() != N) return false;
    for (std::size_t i = 0; i < N; ++i) {
        if (!(*it)[i].is_number()) return false;
        out[i] = (*it)[i].get<float>();
    }
    return true;
}

// A sprite whose atlas picture is the part of a bigger one: the whole picture's size, where the
// part lies in it, and its opaque middle, all as the packer wrote them (pixels from the top left).
void readTrim(const nlohmann::json& s, SpriteFrame& f) {
    float size[2], offset[2], opaque[4];
    float keptW = static_cast<float>(f.width), keptH = static_cast<float>(f.height);
    // A missing size, or one smaller than the kept part, leaves the frame untrimmed.
    if (numbers(s, "size", size) && numbers(s, "offset", offset) && size[0] >= keptW &&
        size[1] >= keptH && size[0] > 0 && size[1] > 0) {
        float w = size[0], h = size[1];
        f.width = static_cast<int>(w), f.height = static_cast<int>(h);
        // The index measures from the top and these fractions from the bottom, hence the flip. A
        // 50 x 40 part at offset (10, 20) of a 100 x 80 picture gives low (0.1, 0.25) and high
        // (0.6, 0.75). The texture coordinates still frame only the kept part, while width and
        // height now tell the whole picture's size.
        f.drawnLow = {offset[0] / w, (h - offset[1] - keptH) / h};
        f.drawnHigh = {(offset[0] + keptW) / w, (h - offset[1]) / h};
    }
    if (numbers(s, "opaqueRect", opaque) && f.width > 0 && f.height > 0) {
        // Read after the trim, so these are the whole picture's sizes, which the opaque rectangle
        // is measured against.
        float w = static_cast<float>(f.width), h = static_cast<float>(f.height);
        f.opaqueLow = {opaque[0] / w, (h - opaque[1] - opaque[3]) / h};
        f.opaqueHigh = {(opaque[0] + opaque[2]) / w, (h - opaque[1]) / h};
        // Inside the kept part, or the middle would be drawn from pixels the atlas does not hold.
        f.opaqueLow = {std::max(f.opaqueLow.x, f.drawnLow.x),
                       std::max(f.opaqueLow.y, f.drawnLow.y)};
        f.opaqueHigh = {std::min(f.opaqueHigh.x, f.drawnHigh.x),
                        std::min(f.opaqueHigh.y, f.drawnHigh.y)};
    }
}

}  // namespace

// Built on the first call and kept until the program ends. An index that exists but fails to load
// does not stop the search; the next candidate is tried.
SpriteAtlas& SpriteAtlas::shared() {
    static std::unique_ptr<SpriteAtlas> atlas = [] {
        std::vector<std::string> tried = candidates();
        for (const std::string& path : tried)
            if (std::filesystem::exists(path))
                if (auto a = load(path)) return a;
        std::string where;
        for (const std::string& p : tried)
            where += (where.empty() ? "" : ", ") + p;
        Log::warning("No sprite atlas found (looked for " + where +
                     "): sprites are drawn as placeholders and text is not drawn.");
        return builtinOnly();
    }();
    return *atlas;
}

std::unique_ptr<SpriteAtlas> SpriteAtlas::builtinOnly() {
    auto a = std::make_unique<SpriteAtlas>();
    a->source_ = "(built in)";
    // The empty path marks a page without a file: streamPage then supplies the built-in strip and
    // gives no warning.
    a->pages_.push_back({"", BuiltinSprites::kStripWidth, BuiltinSprites::kStripHeight});
    a->useBuiltins(0, 0);
    return a;
}

std::unique_ptr<SpriteAtlas> SpriteAtlas::load(const std::string& indexPath) {
    auto a = std::make_unique<SpriteAtlas>();
    if (!a->readIndex(indexPath)) return nullptr;
    return a;
}

// Page 0 must already be in pages_, for its size is the divisor here. A region named neither
// "white" nor "missing" becomes dot_.
void SpriteAtlas::useBuiltins(int x, int y) {
    auto [width, height] = pageSize(0);
    auto w = static_cast<float>(width), h = static_cast<float>(height);
    for (const auto& r : BuiltinSprites::regions()) {
        SpriteFrame f = frameAt(r.name, static_cast<float>(x + r.x), static_cast<float>(y + r.y),
                                static_cast<float>(r.width), static_cast<float>(r.height), w, h);
        std::string_view n = r.name;
        f.opaque = n == "white";
        (n == "white" ? white_ : n == "missing" ? missing_ : dot_) = f;
    }
    // The placeholder shows its checks at a sprite's usual size.
    missing_.pixelsPerUnit = 32;
}

// One bad entry fails the whole list: sprites refer to pages by position, so skipping an entry
// would shift the ones after it.
bool SpriteAtlas::readPages(const std::string& folder, const nlohmann::json& list) {
    if (!list.is_array()) return false;
    for (const auto& p : list) {
        if (!p.is_object()) return false;
        Page page{(std::filesystem::path(folder) / p.value("image", std::string())).string(),
                  static_cast<int>(num(p, "width", 0)), static_cast<int>(num(p, "height", 0))};
        if (page.width <= 0 || page.height <= 0) return false;
        pages_.push_back(page);
    }
    return !pages_.empty();
}

void SpriteAtlas::readSprites(const nlohmann::json& list) {
    if (!list.is_object()) return;
    for (auto& [name, s] : list.items()) {
        int page = static_cast<int>(num(s, "page", 0));
        if (page < 0 || page >= pageCount()) continue;  // a damaged index: drawn as a placeholder
        auto [w, h] = pageSize(page);
        SpriteFrame f = frameAt(name, num(s, "x", 0), num(s, "y", 0), num(s, "w", 0),
                                num(s, "h", 0), static_cast<float>(w), static_cast<float>(h));
        f.page = page;
        // Absent means 100; zero, negative and fractional values below 1 are raised to 1.
        f.pixelsPerUnit = std::max(1.0f, num(s, "pixelsPerUnit", 100));
        auto opaque = s.find("opaque");
        f.opaque = opaque != s.end() && opaque->is_boolean() && opaque->get<bool>();
        // Must follow frameAt, whose width and height it takes as the size of the kept part.
        readTrim(s, f);
        if (s.contains("origin") && s["origin"].is_array() && s["origin"].size() == 2)
            f.origin = {s["origin"][0].get<float>(), s["origin"][1].get<float>()};
        sprites_[name] = f;
    }
}

bool SpriteAtlas::readIndex(const std::string& path) {
    std::ifstream in(path);
    // Parsing without exceptions: a file that is missing or malformed gives a discarded value,
    // which is tested next.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::warning("The sprite atlas index " + path + " cannot be read; it is left out.");
        return false;
    }
    source_ = path;
    if (!readPages(std::filesystem::path(path).parent_path().string(),
                   doc.value("pages", nlohmann::json()))) {
        Log::warning("The sprite atlas index " + path + " lists no pages; it is left out.");
        return false;
    }
    // Kept in a named variable, because items() only refers to the object it walks and a temporary
    // would be gone too soon.
    const nlohmann::json sprites = doc.value("sprites", nlohmann::json());
    readSprites(sprites);
    // A scene gets an entry only with its first whole-number page, so an empty list leaves pagesOf
    // answering null, as for a scene not listed.
    const nlohmann::json scenes = doc.value("scenes", nlohmann::json::object());
    for (auto& [scene, list] : scenes.items())
        if (list.is_array())
            for (const auto& page : list)
                if (page.is_number_integer()) scenes_[scene].push_back(page.get<int>());
    const auto& b = doc.value("builtin", nlohmann::json::object());
    useBuiltins(static_cast<int>(num(b, "x", 0)), static_cast<int>(num(b, "y", 0)));
    auto [w, h] = pageSize(0);
    // A missing font costs only the text; the atlas still counts as loaded.
    if (!font_.load(doc.value("font", nlohmann::json()), w, h))
        Log::warning("The sprite atlas " + path + " holds no font: text is not drawn.");
    return true;
}

std::pair<int, int> SpriteAtlas::pageSize(int page) const {
    if (page < 0 || page >= pageCount()) return {0, 0};
    const Page& p = pages_[static_cast<std::size_t>(page)];
    return {p.width, p.height};
}

const std::vector<int>* SpriteAtlas::pagesOf(std::string_view scene) const {
    auto it = scenes_.find(scene);
    return it != scenes_.end() ? &it->second : nullptr;
}

const SpriteFrame* SpriteAtlas::find(std::string_view name) const {
    auto it = sprites_.find(std::string(name));
    return it != sprites_.end() ? &it->second : nullptr;
}

// Never fails: an unknown name gives the placeholder, with a warning the first time only, so that
// a sprite looked up every frame does not flood the log.
const SpriteFrame& SpriteAtlas::resolve(std::string_view name) const {
    if (const SpriteFrame* f = find(name)) return *f;
    if (warned_.find(name) == warned_.end()) {
        warned_.emplace(name);
        Log::warning("There is no sprite \"" + std::string(name) +
                     "\" in the atlas (content/art has no " + std::string(name) +
                     ".svg): it is drawn as a placeholder.");
    }
    return missing_;
}

std::vector<std::string> SpriteAtlas::names() const {
    std::vector<std::string> out;
    for (auto& [name, f] : sprites_)
        out.push_back(name);
    std::sort(out.begin(), out.end());
    return out;
}

Image SpriteAtlas::blankPage(int page) const {
    auto [width, height] = pageSize(page);
    Image img(width, height);
    if (page == 0) {
        // Keep the engine's pictures where the index expects them, so placeholders still show.
        Image strip = BuiltinSprites::strip();
        strip.premultiplyAlpha();
        // Works back from white_ to the strip's corner: u0 times the width is its left edge in
        // pixels, the 0.5 rounds away float error, and 2 comes off. With u0 = 0.25 on a page 1024
        // wide that is 256, then 254.
        int bx = static_cast<int>(white_.u0 * static_cast<float>(width) + 0.5f) - 2;
        int by = static_cast<int>(white_.v0 * static_cast<float>(height) + 0.5f) - 2;
        img.blit(strip, bx, by);
    }
    return img;
}

void SpriteAtlas::streamPage(int page, const Texture::RowSink& sink) const {
    auto [width, height] = pageSize(page);
    // A page number out of range has size 0, and the sink is not called at all.
    if (width == 0) return;
    const std::string& path = pages_[static_cast<std::size_t>(page)].path;
    auto rowBytes = static_cast<std::size_t>(width) * 4;
    // Opened at its end, so tellg gives the file's length, which must be exactly four bytes for
    // each pixel.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (path.empty() || !in || static_cast<std::size_t>(in.tellg()) != rowBytes * height) {
        if (!path.empty())
            Log::warning("The atlas page " + path + " cannot be read or is not the size its " +
                         "index says: its sprites are not drawn.");
        Image blank = blankPage(page);
        sink(0, height, blank.data());
        return;
    }
    in.seekg(0);
    // Bands of about a megabyte: the page goes to the GPU without a whole copy in memory.
    int band = std::max(1, static_cast<int>((1 << 20) / rowBytes));
    std::vector<std::uint8_t> buffer(rowBytes * static_cast<std::size_t>(band));
    for (int y = 0; y < height; y += band) {
        int rows = std::min(band, height - y);
        in.read(reinterpret_cast<char*>(buffer.data()),
                static_cast<std::streamsize>(rowBytes * static_cast<std::size_t>(rows)));
        // Without this a failed read would show rows of the band before. The stream stays failed,
        // so later bands are blank too.
        if (!in) std::fill(buffer.begin(), buffer.end(), std::uint8_t{0});
        sink(y, rows, buffer.data());
    }
}

Image SpriteAtlas::loadPage(int page) const {
    auto [w, h] = pageSize(page);
    // Plain copies: clang 14 (the browser build's) cannot capture structured bindings.
    const int width = w, height = h;
    Image img(width, height);
    // Each band lands at its own first row, y.
    streamPage(page, [&](int y, int rows, const std::uint8_t* pixels) {
        std::copy(pixels, pixels + static_cast<std::size_t>(rows) * width * 4,
                  img.data() + static_cast<std::size_t>(y) * width * 4);
    });
    return img;
}

}  // namespace nl
