#pragma once
#include <cstdint>
#include <vector>

namespace nl {

class EngineObject;

// The slot table behind Ref. Slots are reused, with a new generation each time, so a stale Ref
// never resolves to a newer object that happens to sit in the same slot.
class ObjectRegistry {
public:
    struct Slot {
        EngineObject* target = nullptr;
        std::uint32_t generation = 1;
    };

    static std::uint32_t acquire(EngineObject* target, std::uint32_t& generation);
    static void release(std::uint32_t slot);
    static EngineObject* resolve(std::uint32_t slot, std::uint32_t generation) {
        auto& slots = table().slots;
        if (slot >= slots.size()) return nullptr;
        const Slot& s = slots[slot];
        return s.generation == generation ? s.target : nullptr;
    }
    static std::size_t liveCount();

private:
    struct Table {
        std::vector<Slot> slots;
        std::vector<std::uint32_t> free;
        std::size_t live = 0;
    };
    static Table& table();
};

}  // namespace nl
