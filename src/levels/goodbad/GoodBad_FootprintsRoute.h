#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// A trail of footprints that light one after another, round and round, while the route is shown.
class GoodBad_FootprintsRoute : public Behaviour {
public:
    float WaitShownSec = 0.3f;
    std::vector<Ref<SceneObject>> footprints;

    static void describe(Describe<GoodBad_FootprintsRoute>& d);

    void onFirstFrame() override;
    void onEnable() override;

private:
    Routine ShowFootPrints(int child, float sec);
};

}  // namespace nl
