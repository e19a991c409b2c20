/*
 * Defines the one static reference that all level managers share.
 */
#include "core/LevelManager.h"

namespace nl {

Ref<LevelManager> LevelManager::baseInstance;

}  // namespace nl
