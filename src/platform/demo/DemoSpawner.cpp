/*
 * Registers a behaviour that starts a coroutine on its first frame; the coroutine clones a
 * template at timed intervals and logs each result.
 */
#include "platform/demo/DemoSpawner.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

namespace nl {

NL_COMPONENT(DemoSpawner);

void DemoSpawner::describe(Describe<DemoSpawner>& d) {
    NL_FIELDS(d, templateName, spawnParent, count, interval);
}

void DemoSpawner::onFirstFrame() {
    Log::info("[DemoSpawner] first frame " + std::to_string(engine().frameCount()));
    start(Spawn());
}

Routine DemoSpawner::Spawn() {
    for (int i = 0; i < count; ++i) {
        // Waits before each clone, so with the defaults the three come after about 0.5, 1 and 1.5
        // seconds, at x = 0, 1.5 and 3.
        co_await seconds(interval);
        Vec3 at{static_cast<float>(i) * 1.5f, 0, 0};
        SceneObject* orb =
            engine().cloneTemplate(templateName, at, Quat::fromZ(0), spawnParent.get());
        Log::info("[DemoSpawner] frame " + std::to_string(engine().frameCount()) + ": cloned " +
                  (orb ? orb->name() : std::string("nothing")) + " #" + std::to_string(i + 1));
    }
    // The total is taken a frame after the last clone and counts whatever carries the tag, not
    // just this spawner's clones.
    co_await nextFrame();
    Log::info("[DemoSpawner] done at frame " + std::to_string(engine().frameCount()) + " with " +
              std::to_string(engine().findAllWithTag("Orb").size()) + " orbs");
}

}  // namespace nl
