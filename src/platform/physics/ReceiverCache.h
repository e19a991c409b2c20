#pragma once
#include <cstdint>
#include <vector>

namespace nl {

class Behaviour;
class Component;
class GameObject;

// The behaviours of one object that may hear contact reports, with the contact hooks each one's
// type declares, kept between reports so that a report does not search the object's components
// every step. It is checked against the components (and their generations, so that a new
// component at a freed address is noticed) before use.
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
        std::uint32_t generation;
    };
    bool current(const GameObject& object) const;

    const GameObject* object_ = nullptr;
    std::vector<Seen> seen_;
    std::vector<Receiver> receivers_;
    std::uint32_t hooks_ = 0;
};

}  // namespace nl
