#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// The base of every scene's level manager. The pause panel resets a level's checkpoints through the
// base instance before it restarts, goes home or changes scene.
class LevelManager : public Behaviour {
public:
    static LevelManager* BaseInstance() { return baseInstance.get(); }
    static Ref<LevelManager> baseInstance;

    virtual void ResetCheckpoints() {}

    static void describe(Describe<LevelManager>& d) {
        d.op("ResetCheckpoints", &LevelManager::ResetCheckpoints);
    }

protected:
    // Every subclass calls this first thing in its creation hook.
    void SetBaseInstance() { baseInstance = this; }
};

}  // namespace nl
