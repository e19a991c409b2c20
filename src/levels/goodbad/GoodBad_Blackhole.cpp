#include "levels/goodbad/GoodBad_Blackhole.h"

#include "levels/goodbad/GoodBad_LaserEyeLevelManager.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Device.h"
#include "platform/physics/Collider.h"

namespace nl {

NL_COMPONENT(GoodBad_Blackhole);

void GoodBad_Blackhole::onTriggerEnter(Collider& other) {
    if (other.object().tag() != "Player" || GoodBad_LaserEyeLevelManager::Points() < 3) return;
    engine().system<Device>()->vibrate();
    start(LoadNextLevel(1.5f));
}

// Through the level manager's win, so the run's points are emptied with the level won.
Routine GoodBad_Blackhole::LoadNextLevel(float sec) {
    co_await seconds(sec);
    GoodBad_LaserEyeLevelManager::Win();
}

}  // namespace nl
