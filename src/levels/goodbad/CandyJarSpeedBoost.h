#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "platform/core/Vec3.h"

namespace nl {

// A star of the candy jar chase that pushes the player on (once: it is used up).
class CandyJarSpeedBoost : public Behaviour {
public:
    Vec3 force;
    bool impulseMode = true;

    static void describe(Describe<CandyJarSpeedBoost>& d);

    void onTriggerStay(Collider& other) override;

private:
    // The star is destroyed only at the end of the frame; a second step in the meantime must not
    // push again.
    bool used_ = false;
};

}  // namespace nl
