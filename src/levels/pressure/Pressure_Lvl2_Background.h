#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// The water's surface: the player crossing it makes a splash where it went in or came out.
class Pressure_Lvl2_Background : public Behaviour {
public:
    Ref<SceneObject> SplashEffect;

    static void describe(Describe<Pressure_Lvl2_Background>& d);

    void onTriggerEnter(Collider& other) override;
};

}  // namespace nl
