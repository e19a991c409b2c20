#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// A level-select jar in a bedroom: the player flying into it opens that level directly, without
// the scene-to-scene glide.
class NightmareSelectButton : public Behaviour {
public:
    std::string NightmareSceneName;

    static void describe(Describe<NightmareSelectButton>& d);

    void onTriggerEnter(Collider& other) override;
};

}  // namespace nl
