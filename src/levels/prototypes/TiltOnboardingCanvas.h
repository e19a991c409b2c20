#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// The canvas that explains the tilt on a first start. It stays away once the tutorial is done or
// the game has been restarted; otherwise its own controls take over. The pause panel finds it by
// its object's name, "TiltOnboardingCanvas", and hides it.
class TiltOnboardingCanvas : public Behaviour {
public:
    static void describe(Describe<TiltOnboardingCanvas>& d);

    void onFirstFrame() override;
};

}  // namespace nl
