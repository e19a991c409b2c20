#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "platform/core/Vec3.h"

namespace nl {

// A piece of the laser level. Touched by the player it counts at once, then flies to the player on
// a sideways arc, shrinking to nothing, and is collected on arrival.
class GoodBad_Collectibles : public Behaviour {
public:
    bool inUse = true;
    float lerpSpeed = 6;
    float arcMult = 0.3f;
    Event<> onCollected;

    bool lerping = false;
    float lerpTimer = 0;
    float lerpTime = 0;
    Vec3 lerpStart;
    Vec3 startScale;
    Vec3 arcOffset;

    static void describe(Describe<GoodBad_Collectibles>& d);

    bool InUse() const { return inUse; }
    std::string CollectibleSprite() const;

    void onFrame() override;
    void onCollisionEnter(const Collision& collision) override;

    void SetCollected();
    float GetParabolicT() const;
};

}  // namespace nl
