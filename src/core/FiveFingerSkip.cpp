#include "core/FiveFingerSkip.h"

#include "core/AudioManager.h"
#include "platform/core/DeveloperMode.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace nl {

namespace {
constexpr SoundName kStopped[] = {
    "title",  "vingette", "3balloons",     "2balloons", "1balloon", "Underwater", "bookbg",
    "eyesbg", "handsbg",  "pressurebedbg", "gbbedbg",   "candybg",  "balancebg"};

int fingersDown(const Input& input) {
    int n = 0;
    for (const Touch& t : input.touches())
        if (t.down()) ++n;
    return n;
}
}  // namespace

bool FiveFingerSkip::Check(Engine& engine) {
    Input* input = engine.system<Input>();
    if (!DeveloperMode::on() || !input || fingersDown(*input) != kFingers) return false;
    // The last scene of the build order has none after it: the skip stays put there rather
    // than asking for a scene that does not exist every frame.
    int next = engine.sceneIndex() + 1;
    if (next >= engine.sceneCount()) return false;
    engine.loadScene(next);
    if (AudioManager* audio = AudioManager::instance.get())
        for (SoundName name : kStopped)
            audio->StopPlaying(name);
    return true;
}

}  // namespace nl
