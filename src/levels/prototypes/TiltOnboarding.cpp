/*
 * Works once: the first collider to enter, whatever its tag, destroys the hint if it still exists
 * and then the trigger's own object.
 */
#include "levels/prototypes/TiltOnboarding.h"

#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"

namespace nl {

NL_COMPONENT(TiltOnboarding);

void TiltOnboarding::describe(Describe<TiltOnboarding>& d) {
    NL_FIELD(d, TiltAnimatedObject);
}

void TiltOnboarding::onTriggerEnter(Collider&) {
    if (SceneObject* hint = TiltAnimatedObject.get()) engine().destroy(*hint);
    engine().destroy(object());
}

}  // namespace nl
