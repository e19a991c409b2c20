#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"

namespace nl {

class Behaviour;

// The behaviours of one object that may hear contact reports, with the contact hooks each one's
// type declares, kept between reports so that a report does not search the object's components
// every step. It is checked against the object before use, cheaply enough to be done for every
// collider on every step: an object's components are only ever appended or erased, so the same
// count and the same last component (the same registry slot and generation, which a component
// freed and replaced at the same address does not share) mean the same components.
class ReceiverCache {
public:
    struct Receiver {
        Behaviour* behaviour;
        std::uint32_t hooks;  // BehaviourHook bits
    };

    void refresh(const SceneObject& object) {
        if (markOf(object) != mark_) rebuild(object);
    }
    const std::vector<Receiver>& receivers() const { return receivers_; }
    std::uint32_t hooks() const { return hooks_; }  // of all of them together

private:
    struct Mark {
        const SceneObject* object = nullptr;
        std::size_t count = 0;
        std::uint32_t lastSlot = 0;
        std::uint32_t lastGeneration = 0;
        bool operator==(const Mark&) const = default;
    };
    static Mark markOf(const SceneObject& object) {
        const auto& components = object.components();
        if (components.empty()) return {&object, 0, 0, 0};
        const Component& last = *components.back();
        return {&object, components.size(), last.slot(), last.generation()};
    }
    void rebuild(const SceneObject& object);

    Mark mark_;
    std::vector<Receiver> receivers_;
    std::uint32_t hooks_ = 0;
};

}  // namespace nl
