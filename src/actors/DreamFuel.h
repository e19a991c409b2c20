#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// The drop a burst nightmare leaves. The player collects it (see Player); an enemy that reaches it
// first turns it back into a nightmare.
class DreamFuel : public Behaviour {
public:
    Ref<SceneObject> Nightmare;

    static void describe(Describe<DreamFuel>& d);

    void onCollisionEnter(const Collision& collision) override;
};

}  // namespace nl
