#pragma once
#include <optional>

#include "platform/core/Vec2.h"

namespace nl {

class Engine;
class PilotHand;

// The gallery piece a dream hides: plans fly into it on their way, where no danger is near.
class GalleryPickup {
public:
    // Where the scene's envelope still lies uncollected, the nearest to `from` first; none where
    // the game has no gallery store to keep it in.
    static std::optional<Vec2> left(Engine& engine, Vec2 from);
    // Steers into the piece left in the scene; false (and nothing done) when none is left.
    static bool fetch(PilotHand& hand);
};

}  // namespace nl
