#pragma once
#include <cstdint>

#include "platform/core/Transform.h"

namespace nl {

// A fingerprint of the transforms from `from` up to (not including) `stop`: which transforms
// they are and the pose version of each. It changes when any of them is moved, rotated, scaled
// or re-parented, which is how the physics world notices what scripts did to the scene.
struct PoseSignature {
    std::uint64_t hash = 0;
    int depth = 0;            // transforms walked
    bool reachedStop = true;  // false when `stop` is not an ancestor (any more)

    static PoseSignature of(const Transform& from, const Transform* stop = nullptr) {
        PoseSignature s;
        std::uint64_t h = 0x9e3779b97f4a7c15ull;
        const Transform* t = &from;
        for (; t && t != stop; t = t->parent()) {
            h = mix(h ^ reinterpret_cast<std::uintptr_t>(t));
            h = mix(h ^ t->version());
            ++s.depth;
        }
        s.hash = h;
        s.reachedStop = t == stop;
        return s;
    }

private:
    static std::uint64_t mix(std::uint64_t x) {
        x ^= x >> 30;
        x *= 0xbf58476d1ce4e5b9ull;
        x ^= x >> 27;
        x *= 0x94d049bb133111ebull;
        return x ^ (x >> 31);
    }
};

// What a body or a collider last saw of its transforms. Every one of them is looked at on every
// step, and nearly all are a single transform without a parent: for those the version alone
// tells whether anything changed, without walking or hashing.
struct PoseMark {
    std::uint64_t hash = 0;
    std::uint32_t version = 0;
    bool lone = false;  // the signature was of one transform, without a parent

    bool unchanged(const Transform& t) const {
        return lone && !t.parent() && t.version() == version;
    }
    void take(const Transform& t, const PoseSignature& s) {
        hash = s.hash;
        version = t.version();
        lone = s.depth == 1 && s.reachedStop && !t.parent();
    }
};

}  // namespace nl
