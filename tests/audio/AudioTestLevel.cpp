#include "audio/AudioTestLevel.h"

#include "core/AudioManager.h"
#include "platform/core/TypeRegistry.h"

namespace nl::test {

NL_COMPONENT(AudioTestLevel);

void AudioTestLevel::onFirstFrame() {
    if (!music.empty() && AudioManager::instance) AudioManager::instance->PlayNamed(music, true);
}

void AudioTestLevel::onDestroy() {
    // When the engine shuts down, the sound player may go before the level.
    if (!AudioManager::instance) return;
    for (const std::string& s : stops)
        AudioManager::instance->StopNamed(s);
}

}  // namespace nl::test
