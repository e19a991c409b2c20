#pragma once
#include <cstdint>
#include <vector>

namespace nl {

class Behaviour;
class Component;
class GameObject;

// The behaviours of one object that may hear contact reports, with the contact hooks each one's
// type declares, kept between reports so that a report does not search the object's components
// every step. It is checked against the components before use: the same components in the same
// places, and for the behaviours the same generation too, so that a behaviour freed and replaced
// by another component at the same address is never called.
class ReceiverCache {
public:
    struct Receiver {
        Behaviour* behaviour;
        std::uint32_t hooks;  // BehaviourHook bits
    };

    void refresh(const GameObject& object);
    const std::vector<Receiver>& receivers() const { return receivers_; }
    std::uint32_t hooks() const { return hooks_; }  // of all of them together

private:
    struct Seen {
        const Component* component;
        std::uint32_t generation;  // of a behaviour; 0 for the others
    };
    bool current(const GameObject& object) const;

    const GameObject* object_ = nullptr;
    std::vector<Seen> seen_;
    std::vector<Receiver> receivers_;
    std::uint32_t hooks_ = 0;
};

}  // namespace nl
