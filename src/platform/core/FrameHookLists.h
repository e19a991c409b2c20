#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace nl {

class Behaviour;

// The behaviours in the world, listed for each per-frame hook their type declares (for every one,
// when the type was not registered), each list in the order the behaviours entered the world.
// The frame's passes walk these lists, not every behaviour.
class FrameHookLists {
public:
    enum Phase : std::size_t { kFrame, kLateFrame, kPhysicsStep, kPhaseCount };

    void add(Behaviour& behaviour);
    void remove(const Behaviour& behaviour);
    // Drops every behaviour for which `gone` holds.
    template <typename Gone>
    void removeIf(Gone gone) {
        for (auto& list : lists_)
            std::erase_if(list, gone);
    }
    const std::vector<Behaviour*>& of(Phase phase) const { return lists_[phase]; }

private:
    static std::uint32_t hooksOf(const Behaviour& behaviour);

    std::array<std::vector<Behaviour*>, kPhaseCount> lists_;
};

}  // namespace nl
