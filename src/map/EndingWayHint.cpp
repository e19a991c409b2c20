/*
 * Asks EndingAwaits once, on the first frame, and sets both objects to the answer, overriding
 * whatever active state the scene gave them.
 */
#include "map/EndingWayHint.h"

#include "core/WindowToVignetteTrigger.h"
#include "platform/core/TypeRegistry.h"

namespace nl {

NL_COMPONENT(EndingWayHint);

void EndingWayHint::describe(Describe<EndingWayHint>& d) {
    NL_FIELDS(d, Banner, Beacon, endingPiece);
}

void EndingWayHint::onFirstFrame() {
    bool owed = WindowToVignetteTrigger::EndingAwaits(endingPiece);
    for (const Ref<SceneObject>& o : {Banner, Beacon})
        if (o) o->setActive(owed);
}

}  // namespace nl
