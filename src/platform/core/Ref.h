#pragma once
#include <cstdint>
#include <type_traits>

#include "platform/core/EngineObject.h"
#include "platform/core/ObjectRegistry.h"

namespace nl {

// A handle to an object or component that reads as empty once its target is gone (destroyed, or its
// scene unloaded). Never keep a raw pointer across frames; keep a Ref.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {  // NOLINT: a pointer converts implicitly, as assignments read naturally
        if (target) {
            const EngineObject* base = target;
            slot_ = base->slot();
            generation_ = base->generation();
        }
    }
    template <typename U>
    requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const {
        if (generation_ == 0) return nullptr;
        return static_cast<T*>(
            static_cast<EngineObject*>(ObjectRegistry::resolve(slot_, generation_)));
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool empty() const { return get() == nullptr; }
    void reset() { slot_ = 0, generation_ = 0; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace nl
