#include "platform/physics/ReceiverCache.h"

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"

namespace nl {

bool ReceiverCache::current(const GameObject& object) const {
    const auto& components = object.components();
    if (object_ != &object || components.size() != seen_.size()) return false;
    for (std::size_t i = 0; i < seen_.size(); ++i)
        if (components[i].get() != seen_[i].component ||
            components[i]->generation() != seen_[i].generation)
            return false;
    return true;
}

void ReceiverCache::refresh(const GameObject& object) {
    if (current(object)) return;
    object_ = &object;
    seen_.clear();
    receivers_.clear();
    hooks_ = 0;
    for (const auto& c : object.components()) {
        seen_.push_back({c.get(), c->generation()});
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (!b) continue;
        std::uint32_t hooks = b->typeInfo() ? b->typeInfo()->hooks : kEveryHook;
        receivers_.push_back({b, hooks});
        hooks_ |= hooks;
    }
}

}  // namespace nl
