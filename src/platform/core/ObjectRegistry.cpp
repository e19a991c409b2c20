/*
 * Gives each engine object a slot when it is constructed and takes it back when it is destroyed.
 * Freed slots are reused, the latest first, before the table grows.
 */
#include "platform/core/ObjectRegistry.h"

#include "platform/core/EngineObject.h"

namespace nl {

ObjectRegistry::Table& ObjectRegistry::table() {
    static Table t;
    return t;
}

std::uint32_t ObjectRegistry::acquire(EngineObject* target, std::uint32_t& generation) {
    auto& t = table();
    std::uint32_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(t.slots.size());
        t.slots.push_back({});
    }
    t.slots[index].target = target;
    generation = t.slots[index].generation;
    ++t.live;
    return index;
}

void ObjectRegistry::release(std::uint32_t slot) {
    auto& t = table();
    if (slot >= t.slots.size()) return;
    t.slots[slot].target = nullptr;
    // Makes older handles fail: after a slot of generation 1 is released it stands at 2, so
    // resolving it with 1 gives null even once it is reused.
    ++t.slots[slot].generation;
    t.free.push_back(slot);
    --t.live;
}

std::size_t ObjectRegistry::liveCount() {
    return table().live;
}

EngineObject::EngineObject() {
    slot_ = ObjectRegistry::acquire(this, generation_);
}
EngineObject::~EngineObject() {
    ObjectRegistry::release(slot_);
}

}  // namespace nl
