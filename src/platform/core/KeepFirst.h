#pragma once
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"

namespace nl {

// For a kind of which one runs at a time (a persistent manager, a scene's level manager): the
// first created takes `slot`; a later copy, such as the one a scene brings each time it is loaded
// again, destroys its own object. Returns whether `self` is the one kept.
template <class T>
bool keepFirst(Ref<T>& slot, T& self) {
    if (slot && slot.get() != &self) {
        self.engine().destroy(self.object());
        return false;
    }
    slot = &self;
    return true;
}

}  // namespace nl
