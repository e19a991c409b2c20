/*
 * Starts the "title" sound on the scene's first frame; without an audio manager the ending simply
 * runs without it.
 */
#include "core/EndingSceneLevelManager.h"

#include "core/AudioManager.h"
#include "platform/core/TypeRegistry.h"

namespace nl {

NL_COMPONENT(EndingSceneLevelManager);

void EndingSceneLevelManager::describe(Describe<EndingSceneLevelManager>& d) {
    d.ignore("CreaditViewed");
}

void EndingSceneLevelManager::onFirstFrame() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play("title");
}

}  // namespace nl
