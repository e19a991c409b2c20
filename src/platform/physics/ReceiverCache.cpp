/*
 * Collects an object's behaviours with their contact hooks, once its mark no longer matches.
 */
#include "platform/physics/ReceiverCache.h"

#include "platform/core/Behaviour.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeInfo.h"

namespace nl {

void ReceiverCache::rebuild(const SceneObject& object) {
    mark_ = markOf(object);
    receivers_.clear();
    hooks_ = 0;
    for (const auto& c : object.components()) {
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (!b) continue;
        // Without type info the declared hooks are unknown, so every hook is assumed.
        std::uint32_t hooks = b->typeInfo() ? b->typeInfo()->hooks : kEveryHook;
        receivers_.push_back({b, hooks});
        hooks_ |= hooks;
    }
}

}  // namespace nl
