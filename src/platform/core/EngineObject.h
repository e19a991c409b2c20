#pragma once
#include <cstdint>

namespace nl {

// Anything a Ref can point at: objects and components. Each holds a slot in the registry; the
// slot's generation changes when the target goes away, which is how every Ref learns of it.
class EngineObject {
public:
    EngineObject();
    virtual ~EngineObject();
    EngineObject(const EngineObject&) = delete;
    EngineObject& operator=(const EngineObject&) = delete;

    std::uint32_t slot() const { return slot_; }
    std::uint32_t generation() const { return generation_; }

private:
    std::uint32_t slot_;
    std::uint32_t generation_;
};

}  // namespace nl
