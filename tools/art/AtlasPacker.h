#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/render/Image.h"

namespace nl::art {

// Packs pictures into one atlas picture, each with a border of its own edge pixels so that
// filtering never picks up a neighbour.
class AtlasPacker {
public:
    static constexpr int kMaxSize = 8192;

    // Returns the index of the picture in placement order.
    std::size_t add(Image picture, int border);
    // Finds a place for every picture in the smallest atlas that holds them.
    bool pack(std::string& error);
    int width() const { return width_; }
    int height() const { return height_; }
    // Where picture i's own pixels (inside its border) went.
    std::pair<int, int> place(std::size_t i) const { return places_[i]; }
    std::pair<int, int> size(std::size_t i) const {
        return {entries_[i].picture.width(), entries_[i].picture.height()};
    }
    Image compose() const;

private:
    struct Entry {
        Image picture;
        int border;
    };
    bool tryPack(int width, int height);
    std::vector<Entry> entries_;
    std::vector<std::pair<int, int>> places_;
    int width_ = 0, height_ = 0;
};

}  // namespace nl::art
