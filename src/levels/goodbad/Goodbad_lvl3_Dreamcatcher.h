#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// The end of the candy jar chase: the dreamer reaching it is safe. The world stops, and the
// dreamer's win animation sends the hand on its last lunge.
class Goodbad_lvl3_Dreamcatcher : public Behaviour {
public:
    Ref<SceneObject> Dreamer;

    static void describe(Describe<Goodbad_lvl3_Dreamcatcher>& d);

    void onTriggerEnter(Collider& other) override;
};

}  // namespace nl
