#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// The flickering star of a bedroom: tapping it brings the dreamwalker into the room through the
// star, once.
class BedroomUI : public Behaviour {
public:
    Ref<SceneObject> Player;
    Ref<SceneObject> FlickeringStar;

    static void describe(Describe<BedroomUI>& d);

    void OnClickFlickeringStar();
};

}  // namespace nl
