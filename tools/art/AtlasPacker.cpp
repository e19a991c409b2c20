#include "AtlasPacker.h"

#include <algorithm>

#define STB_RECT_PACK_IMPLEMENTATION
#define STBRP_STATIC
#include <stb_rect_pack.h>

namespace nl::art {

namespace {
constexpr int kGap = 1;  // transparent pixels between neighbours' borders
}

int AtlasPacker::room(int border) {
    return kMaxPage - 2 * border - kGap;
}

void AtlasPacker::beginGroup() {
    ++group_;
}

std::size_t AtlasPacker::add(Image picture, int border) {
    entries_.push_back({std::move(picture), border, group_});
    return entries_.size() - 1;
}

bool AtlasPacker::tryPack(const std::vector<std::size_t>& items, int width, int height,
                          PageSize& used) {
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
    stbrp_context ctx;
    stbrp_init_target(&ctx, width, height, nodes.data(), width);
    std::vector<stbrp_rect> rects(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Entry& e = entries_[items[i]];
        rects[i].id = static_cast<int>(items[i]);
        rects[i].w = e.picture.width() + 2 * e.border + kGap;
        rects[i].h = e.picture.height() + 2 * e.border + kGap;
    }
    if (!stbrp_pack_rects(&ctx, rects.data(), static_cast<int>(rects.size()))) return false;
    used = {0, 0};
    for (const stbrp_rect& r : rects) {
        auto id = static_cast<std::size_t>(r.id);
        const Entry& e = entries_[id];
        places_[id] = {0, r.x + e.border, r.y + e.border};
        used.width = std::max(used.width, r.x + r.w);
        used.height = std::max(used.height, r.y + r.h);
    }
    return true;
}

int AtlasPacker::bestWidth(const std::vector<std::size_t>& items, int height) {
    // The narrowest shape is not always the one with the fewest pixels; try a few.
    int best = 0;
    long bestArea = 0;
    PageSize used;
    for (int w = 128; w <= kMaxPage; w = w == kMaxPage ? w + 1 : std::min(kMaxPage, w + 32)) {
        if (!tryPack(items, w, height, used)) continue;
        long area = long(used.width) * used.height;
        if (!best || area < bestArea) best = w, bestArea = area;
    }
    return best;
}

long AtlasPacker::pictureArea(std::size_t i) const {
    return long(entries_[i].picture.width()) * entries_[i].picture.height();
}

std::vector<AtlasPacker::PagePlan> AtlasPacker::planPages(std::vector<std::size_t> items,
                                                          int height) {
    std::stable_sort(items.begin(), items.end(),
                     [&](std::size_t a, std::size_t b) { return pictureArea(a) > pictureArea(b); });
    std::vector<PagePlan> pages;
    while (!items.empty()) {
        PagePlan page;
        page.height = height;
        std::vector<std::size_t> leftover;
        if ((page.width = bestWidth(items, height))) {
            page.items = items;
        } else {
            // Too many for one page: fill it biggest first, leaving for the next page what no
            // longer fits.
            PageSize used;
            for (std::size_t i : items) {
                page.items.push_back(i);
                if (!tryPack(page.items, kMaxPage, height, used)) {
                    page.items.pop_back();
                    leftover.push_back(i);
                }
            }
            if (page.items.empty()) return {};  // taller than this height allows
            page.width = bestWidth(page.items, height);
        }
        PageSize used;
        tryPack(page.items, page.width, height, used);
        page.area = long(used.width) * used.height;
        pages.push_back(std::move(page));
        items = std::move(leftover);
    }
    return pages;
}

void AtlasPacker::packGroup(const std::vector<std::size_t>& items, bool onePage) {
    // One page for a group can waste much of itself around a big picture that fits nothing
    // beside it; pages of a lower height, more of them, may hold the same pictures in fewer
    // pixels, and every scene that uses the group loads all of them anyway.
    std::vector<PagePlan> best;
    long bestArea = 0;
    int lowest = onePage ? kMaxPage : 128;
    for (int height = kMaxPage; height >= lowest; height -= 64) {
        std::vector<PagePlan> plan = planPages(items, height);
        if (plan.empty()) break;
        long area = 0;
        for (const PagePlan& p : plan)
            area += p.area;
        // More pages cost more texture switches: they must save an eighth of the pixels.
        if (best.empty() || area * 8 < bestArea * 7) best = std::move(plan), bestArea = area;
    }
    for (const PagePlan& page : best) {
        PageSize used;
        tryPack(page.items, page.width, page.height, used);
        for (std::size_t i : page.items)
            places_[i].page = static_cast<int>(pages_.size());
        pages_.push_back(used);
    }
}

bool AtlasPacker::pack(std::string& error) {
    places_.assign(entries_.size(), {});
    pages_.clear();
    for (const Entry& e : entries_)
        if (std::max(e.picture.width(), e.picture.height()) > room(e.border)) {
            error = "a picture of " + std::to_string(e.picture.width()) + " x " +
                    std::to_string(e.picture.height()) + " pixels is bigger than a page";
            return false;
        }
    std::vector<std::size_t> group;
    for (std::size_t i = 0; i <= entries_.size(); ++i) {
        if (i < entries_.size() &&
            (group.empty() || entries_[i].group == entries_[group[0]].group)) {
            group.push_back(i);
            continue;
        }
        // The first group (the common page) stays whole where it can: the font is found there.
        if (!group.empty()) packGroup(group, entries_[group[0]].group == entries_[0].group);
        group.clear();
        if (i < entries_.size()) group.push_back(i);
    }
    return true;
}

Image AtlasPacker::compose(int page) const {
    const PageSize& size = pages_[static_cast<std::size_t>(page)];
    Image atlas(size.width, size.height);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        const Place& p = places_[i];
        int w = e.picture.width(), h = e.picture.height();
        if (p.page != page || w == 0 || h == 0) continue;
        for (int by = -e.border; by < h + e.border; ++by)
            for (int bx = -e.border; bx < w + e.border; ++bx)
                atlas.setPixel(p.x + bx, p.y + by,
                               e.picture.pixel(std::clamp(bx, 0, w - 1), std::clamp(by, 0, h - 1)));
    }
    return atlas;
}

}  // namespace nl::art
