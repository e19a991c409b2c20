#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// The title standing in a dream: the player's first touch sets off fireworks, and the title and
// the gallery piece beside it transform.
class TitleTouchedBehavior : public Behaviour {
public:
    Ref<SceneObject> Firework;
    Ref<SceneObject> FXPos;
    Ref<SceneObject> GalleryPiece;
    bool touched = false;

    static void describe(Describe<TitleTouchedBehavior>& d);

    void onTriggerEnter(Collider& other) override;
};

}  // namespace nl
