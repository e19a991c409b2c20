#include "levels/goodbad/GoodBad_FootprintsRoute.h"

#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"

namespace nl {

NL_COMPONENT(GoodBad_FootprintsRoute);

void GoodBad_FootprintsRoute::describe(Describe<GoodBad_FootprintsRoute>& d) {
    NL_FIELD(d, WaitShownSec);
}

void GoodBad_FootprintsRoute::onFirstFrame() {
    footprints.clear();
    for (Transform* child : transform().children())
        footprints.emplace_back(&child->object());
}

// On the very first enable the list is still empty; it is filled before the first wait is over.
void GoodBad_FootprintsRoute::onEnable() {
    for (auto& footprint : footprints)
        if (SceneObject* f = footprint.get()) f->setActive(false);
    start(ShowFootPrints(0, WaitShownSec));
}

// A loop rather than a routine that starts itself again: the same steps, and no recursion a
// compiler has to see through.
Routine GoodBad_FootprintsRoute::ShowFootPrints(int child, float sec) {
    for (;;) {
        co_await seconds(sec);
        int count = static_cast<int>(footprints.size());
        if (child < count)
            if (SceneObject* f = footprints[static_cast<std::size_t>(child)].get())
                f->setActive(true);
        child = child + 1 >= count ? 0 : child + 1;
    }
}

}  // namespace nl
