/*
 * Files each behaviour under the phases its type hooks into, one list per phase. Both add and
 * remove work the hooks out afresh from the type info, so it must not change in between, or
 * entries would be left behind.
 */
#include "platform/core/FrameHookLists.h"

#include "platform/core/Behaviour.h"
#include "platform/core/TypeInfo.h"

namespace nl {

namespace {
// Indexed by Phase, so the order here must follow that enum.
constexpr std::array<std::uint32_t, FrameHookLists::kPhaseCount> kBits = {
    kFrameHook, kLateFrameHook, kPhysicsStepHook};
}

std::uint32_t FrameHookLists::hooksOf(const Behaviour& behaviour) {
    const TypeInfo* info = behaviour.typeInfo();
    return info ? info->frameHooks : kEveryFrameHook;
}

void FrameHookLists::add(Behaviour& behaviour) {
    std::uint32_t hooks = hooksOf(behaviour);
    for (std::size_t p = 0; p < kPhaseCount; ++p)
        if (hooks & kBits[p]) lists_[p].push_back(&behaviour);
}

void FrameHookLists::remove(const Behaviour& behaviour) {
    std::uint32_t hooks = hooksOf(behaviour);
    for (std::size_t p = 0; p < kPhaseCount; ++p)
        if (hooks & kBits[p]) std::erase(lists_[p], &behaviour);
}

}  // namespace nl
