#include "map/FlowerGrow.h"

#include "core/AudioManager.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Device.h"
#include "platform/physics/Collider.h"

namespace nl {

NL_COMPONENT(FlowerGrow);

void FlowerGrow::describe(Describe<FlowerGrow>& d) {
    NL_FIELDS(d, flowerScales, level, justBloomed);
    d.op("LevelUp", &FlowerGrow::LevelUp);
}

// A flower placed in its scene is ready to grow; only one that a seed has just grown under the
// player waits (the seed says so).
void FlowerGrow::onFirstFrame() {
    level = 0;
    ApplyScale();
}

bool FlowerGrow::LevelUp() {
    int last = static_cast<int>(flowerScales.size()) - 1;
    // With three scales the last level is 2, so growth succeeds twice and then returns false; an
    // empty list gives -1 and no growth.
    if (level >= last || justBloomed) return false;
    level += 1;
    ApplyScale();
    return true;
}

void FlowerGrow::ApplyScale() {
    if (level < 0 || level >= static_cast<int>(flowerScales.size())) return;
    float s = flowerScales[static_cast<std::size_t>(level)];
    transform().setLocalScale({s, s, s});
}

void FlowerGrow::onTriggerExit(Collider& other) {
    // Comes before the tag check because whatever leaves, enemy or not, lifts the block.
    justBloomed = false;
    if (other.object().tag() != "Enemy") return;
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play("catcher");
    engine().system<Device>()->vibrate();
    engine().destroy(object());
}

}  // namespace nl
