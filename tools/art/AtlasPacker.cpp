#include "AtlasPacker.h"

#include <algorithm>

#define STB_RECT_PACK_IMPLEMENTATION
#define STBRP_STATIC
#include <stb_rect_pack.h>

namespace nl::art {

namespace {
constexpr int kGap = 1;  // transparent pixels between neighbours' borders
}

std::size_t AtlasPacker::add(Image picture, int border) {
    entries_.push_back({std::move(picture), border});
    return entries_.size() - 1;
}

bool AtlasPacker::tryPack(int width, int height) {
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
    stbrp_context ctx;
    stbrp_init_target(&ctx, width, height, nodes.data(), width);
    std::vector<stbrp_rect> rects(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        rects[i].id = static_cast<int>(i);
        rects[i].w = e.picture.width() + 2 * e.border + kGap;
        rects[i].h = e.picture.height() + 2 * e.border + kGap;
    }
    if (!stbrp_pack_rects(&ctx, rects.data(), static_cast<int>(rects.size()))) return false;
    places_.assign(entries_.size(), {0, 0});
    for (const stbrp_rect& r : rects) {
        const Entry& e = entries_[static_cast<std::size_t>(r.id)];
        places_[static_cast<std::size_t>(r.id)] = {r.x + e.border, r.y + e.border};
    }
    width_ = width;
    height_ = height;
    return true;
}

bool AtlasPacker::pack(std::string& error) {
    for (int w = 256, h = 256; w <= kMaxSize && h <= kMaxSize;) {
        if (tryPack(w, h)) return true;
        if (h < w)
            h *= 2;
        else
            w *= 2;
    }
    error = "the pictures do not fit in an atlas of " + std::to_string(kMaxSize) + " x " +
            std::to_string(kMaxSize) + " pixels; give the biggest SVGs a smaller data-zoom";
    return false;
}

Image AtlasPacker::compose() const {
    Image atlas(width_, height_);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        auto [x, y] = places_[i];
        int w = e.picture.width(), h = e.picture.height();
        if (w == 0 || h == 0) continue;
        for (int by = -e.border; by < h + e.border; ++by)
            for (int bx = -e.border; bx < w + e.border; ++bx)
                atlas.setPixel(x + bx, y + by,
                               e.picture.pixel(std::clamp(bx, 0, w - 1), std::clamp(by, 0, h - 1)));
    }
    return atlas;
}

}  // namespace nl::art
