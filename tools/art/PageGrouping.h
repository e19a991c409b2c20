#pragma once
#include <set>
#include <string>
#include <vector>

#include "SpriteUsage.h"

namespace nl::art {

// Decides which sprites share atlas pages, so that a scene loads only the common page and the
// pages of its own sprites. The common page (first) holds the persistent sprites, the font and the
// engine's pictures, and also every small set of sprites, which would not pay for a page of its
// own. A big persistent sprite (a panel's backdrop) gets a page of its own instead, right after
// the common page: every scene lists it, and it reaches the GPU only once something draws it, not
// with the common page each scene draws from at once. Every other sprite is grouped with the
// sprites used by exactly the same scenes; sprites no scene names come last, on pages no scene
// loads until something draws them.
class PageGrouping {
public:
    struct Sprite {
        std::string name;
        long pixels;
    };
    struct Group {
        std::set<std::string> scenes;  // the scenes that use every sprite of the group
        std::vector<std::string> sprites;
    };

    // Below this many pixels, a group goes on the common page (about 128 x 128): every scene
    // loads that page, so what goes there must be too small to matter.
    static constexpr long kSmallGroup = 16384;
    // From this many pixels on (256 x 256), a persistent sprite has a page of its own.
    static constexpr long kLargePersistent = 65536;

    // The first group is the common one, possibly with no sprites; the big persistent sprites'
    // groups follow it.
    static std::vector<Group> plan(const std::vector<Sprite>& sprites, const SpriteUsage& usage);
};

}  // namespace nl::art
