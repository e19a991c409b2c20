#pragma once
#include <cstdint>

namespace nl {

// The drawing order of world renderers: sorting layer, then order in layer, then farther from the
// camera first, then the order in which they were made.
struct SortKey {
    int layer = 0;
    int order = 0;
    float depth = 0;
    std::uint32_t sequence = 0;

    bool operator<(const SortKey& o) const {
        if (layer != o.layer) return layer < o.layer;
        if (order != o.order) return order < o.order;
        if (depth != o.depth) return depth > o.depth;
        return sequence < o.sequence;
    }
};

}  // namespace nl
