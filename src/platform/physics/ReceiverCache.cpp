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
            (seen_[i].generation && components[i]->generation() != seen_[i].generation))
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
        auto* b = dynamic_cast<Behaviour*>(c.get());
        seen_.push_back({c.get(), b ? c->generation() : 0});
        if (!b) continue;
        std::uint32_t hooks = b->typeInfo() ? b->typeInfo()->hooks : kEveryHook;
        receivers_.push_back({b, hooks});
        hooks_ |= hooks;
    }
}

}  // namespace nl
