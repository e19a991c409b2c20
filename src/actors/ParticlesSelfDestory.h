#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

class ParticleSystem;

// Removes a one-shot effect once its particle system has finished.
class ParticlesSelfDestory : public Behaviour {
public:
    Ref<ParticleSystem> ps;

    static void describe(Describe<ParticlesSelfDestory>& d);

    void onFirstFrame() override;
    void onPhysicsStep() override;
};

}  // namespace nl
