#pragma once
#include <string>
#include <vector>

#include "platform/render/Image.h"

namespace nl::art {

// Packs pictures onto atlas pages of at most kMaxPage x kMaxPage pixels (what every phone GPU and
// WebGL take), each picture with a border of its own edge pixels so that filtering never picks up
// a neighbour. Pictures are added in groups; a page holds pictures of one group only, and a group
// too big for one page is spread over several. Each page is cut to the pixels it uses.
class AtlasPacker {
public:
    static constexpr int kMaxPage = 2048;

    struct Place {
        int page = 0;
        int x = 0, y = 0;  // where the picture's own pixels (inside its border) went
    };
    struct PageSize {
        int width = 0, height = 0;
    };

    // The widest or tallest picture that fits on a page with this border.
    static int room(int border);

    // Starts a new group: the pictures added next share pages with each other only.
    void beginGroup();
    // Returns the index of the picture in placement order.
    std::size_t add(Image picture, int border);
    // Finds a place for every picture; false (and `error` set) if one is bigger than a page.
    bool pack(std::string& error);

    const std::vector<PageSize>& pages() const { return pages_; }
    Place place(std::size_t i) const { return places_[i]; }
    std::pair<int, int> size(std::size_t i) const {
        return {entries_[i].picture.width(), entries_[i].picture.height()};
    }
    Image compose(int page) const;

private:
    struct Entry {
        Image picture;
        int border;
        int group;
    };
    struct PagePlan {
        std::vector<std::size_t> items;
        int width = 0, height = 0;
        long area = 0;
    };
    // Puts a group on as few pixels as it can, on several pages unless `onePage` (then more only
    // when it outgrows one).
    void packGroup(const std::vector<std::size_t>& items, bool onePage);
    // The pages `items` take when no page is taller than `height`; empty if one does not fit.
    std::vector<PagePlan> planPages(std::vector<std::size_t> items, int height);
    // The page width at which `items` take the fewest pixels within `height`; 0 if they do not
    // fit.
    int bestWidth(const std::vector<std::size_t>& items, int height);
    long pictureArea(std::size_t i) const;
    bool tryPack(const std::vector<std::size_t>& items, int width, int height, PageSize& used);

    std::vector<Entry> entries_;
    std::vector<Place> places_;
    std::vector<PageSize> pages_;
    int group_ = 0;
};

}  // namespace nl::art
