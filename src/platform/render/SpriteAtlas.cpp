#include "platform/render/SpriteAtlas.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/render/BuiltinSprites.h"

namespace nl {

namespace {

std::string executableFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

std::vector<std::string> candidates() {
    std::vector<std::string> out;
    if (const char* env = std::getenv("NL_ATLAS"); env && *env) out.push_back(env);
    if (auto dir = executableFolder(); !dir.empty()) out.push_back(dir + "/atlas.json");
#ifdef NL_ATLAS_DIR
    out.push_back(std::string(NL_ATLAS_DIR) + "/atlas.json");
#endif
    return out;
}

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

}  // namespace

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
    a->width_ = BuiltinSprites::kStripWidth;
    a->height_ = BuiltinSprites::kStripHeight;
    a->useBuiltins(0, 0, a->width_, a->height_);
    return a;
}

std::unique_ptr<SpriteAtlas> SpriteAtlas::load(const std::string& indexPath) {
    auto a = std::make_unique<SpriteAtlas>();
    if (!a->readIndex(indexPath)) return nullptr;
    return a;
}

void SpriteAtlas::useBuiltins(int x, int y, int width, int height) {
    auto w = static_cast<float>(width), h = static_cast<float>(height);
    for (const auto& r : BuiltinSprites::regions()) {
        SpriteFrame f = frameAt(r.name, static_cast<float>(x + r.x), static_cast<float>(y + r.y),
                                static_cast<float>(r.width), static_cast<float>(r.height), w, h);
        std::string_view n = r.name;
        (n == "white" ? white_ : n == "missing" ? missing_ : dot_) = f;
    }
    // The placeholder shows its checks at a sprite's usual size.
    missing_.pixelsPerUnit = 32;
}

bool SpriteAtlas::readIndex(const std::string& path) {
    std::ifstream in(path);
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::warning("The sprite atlas index " + path + " cannot be read; it is left out.");
        return false;
    }
    source_ = path;
    imagePath_ =
        (std::filesystem::path(path).parent_path() / doc.value("image", std::string("atlas.png")))
            .string();
    width_ = static_cast<int>(num(doc, "width", 0));
    height_ = static_cast<int>(num(doc, "height", 0));
    if (width_ <= 0 || height_ <= 0) {
        Log::warning("The sprite atlas index " + path + " has no size; it is left out.");
        return false;
    }
    auto w = static_cast<float>(width_), h = static_cast<float>(height_);
    if (doc.contains("sprites") && doc["sprites"].is_object())
        for (auto& [name, s] : doc["sprites"].items()) {
            SpriteFrame f =
                frameAt(name, num(s, "x", 0), num(s, "y", 0), num(s, "w", 0), num(s, "h", 0), w, h);
            f.pixelsPerUnit = std::max(1.0f, num(s, "pixelsPerUnit", 100));
            if (s.contains("pivot") && s["pivot"].is_array() && s["pivot"].size() == 2)
                f.pivot = {s["pivot"][0].get<float>(), s["pivot"][1].get<float>()};
            sprites_[name] = f;
        }
    const auto& b = doc.value("builtin", nlohmann::json::object());
    useBuiltins(static_cast<int>(num(b, "x", 0)), static_cast<int>(num(b, "y", 0)), width_,
                height_);
    if (!font_.load(doc.value("font", nlohmann::json()), width_, height_))
        Log::warning("The sprite atlas " + path + " holds no font: text is not drawn.");
    return true;
}

const SpriteFrame* SpriteAtlas::find(std::string_view name) const {
    auto it = sprites_.find(std::string(name));
    return it != sprites_.end() ? &it->second : nullptr;
}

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

Image SpriteAtlas::takePixels() const {
    Image img;
    if (!imagePath_.empty()) {
        std::string error;
        img = Image::loadPng(imagePath_, error);
        if (img.empty())
            Log::warning("The atlas picture " + imagePath_ + " cannot be read (" + error +
                         "): sprites are drawn as placeholders.");
        else if (img.width() != width_ || img.height() != height_)
            Log::warning("The atlas picture " + imagePath_ + " is not the size its index says.");
    }
    if (img.empty() || img.width() != width_ || img.height() != height_) {
        // Keep the engine's pictures where the index expects them, so placeholders still show.
        img = Image(width_, height_);
        Image strip = BuiltinSprites::strip();
        int bx = static_cast<int>(white_.u0 * static_cast<float>(width_) + 0.5f) - 2;
        int by = static_cast<int>(white_.v0 * static_cast<float>(height_) + 0.5f) - 2;
        img.blit(strip, bx, by);
    }
    img.premultiplyAlpha();
    return img;
}

}  // namespace nl
