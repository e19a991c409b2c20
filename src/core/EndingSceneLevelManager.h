#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// The ending: the title music plays once over the credits.
class EndingSceneLevelManager : public Behaviour {
public:
    static void describe(Describe<EndingSceneLevelManager>& d);

    void onFirstFrame() override;
};

}  // namespace nl
