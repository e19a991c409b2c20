#pragma once
#include <string>

#include "platform/core/Behaviour.h"

namespace nl {

// The engine's demo: clones a template a few times on a timed routine and logs what it does, so a
// headless run shows loading, cloning and waits at work.
class DemoSpawner : public Behaviour {
public:
    std::string templateName = "demo-orb";
    Ref<SceneObject> spawnParent;
    int count = 3;
    float interval = 0.5f;

    static void describe(Describe<DemoSpawner>& d);
    void onFirstFrame() override;

private:
    Routine Spawn();
};

}  // namespace nl
