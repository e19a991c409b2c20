#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// Glides after a target in the plane, closing a fixed share of the gap every frame.
class FollowingElfs : public Behaviour {
public:
    Ref<SceneObject> FollowingPos;
    float LerpSpeed = 0;

    static void describe(Describe<FollowingElfs>& d);

    void onFrame() override;
};

}  // namespace nl
