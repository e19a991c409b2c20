#include "camera/LevelTransitionManager.h"

#include "platform/core/TypeRegistry.h"

namespace nl {

NL_COMPONENT(LevelTransitionManager);

Ref<LevelTransitionManager> LevelTransitionManager::instance;

}  // namespace nl
