/*
 * Registers a behaviour that logs whether its glow reference points inside its own subtree, then
 * rises along world y.
 */
#include "platform/demo/DemoOrb.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

namespace nl {

NL_COMPONENT(DemoOrb);

void DemoOrb::describe(Describe<DemoOrb>& d) {
    NL_FIELDS(d, riseSpeed, glow);
}

void DemoOrb::onCreate() {
    bool ownGlow = glow && glow->transform().isChildOf(transform());
    Log::info("[DemoOrb] created " + object().name() +
              (ownGlow ? " with its own glow" : " without its glow"));
}

void DemoOrb::onFrame() {
    // Scaled by frame time to be independent of frame rate: 0.5 over 0.02 s rises 0.01.
    transform().translate({0, riseSpeed * engine().time().frameTime(), 0});
}

}  // namespace nl
