/*
 * Reaches the engine and transform through the owning object, which must be set for both.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"

namespace nl {

Transform& Component::transform() const {
    return object_->transform();
}
Engine& Component::engine() const {
    return object_->engine();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already changed here, so activeAndEnabled() gives the new answer during this
    // call.
    if (object_ && object_->inWorld_) object_->engine().componentEnabledChanged(*this);
}

bool Component::activeAndEnabled() const {
    return enabled_ && object_ && object_->activeInScene();
}

}  // namespace nl
