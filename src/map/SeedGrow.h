#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"

namespace nl {

class SpriteRenderer;

// A seed of the dream map's tutorial: the player touching it with enough dream fuel grows it into
// a flower (it spends one fuel, if any was needed) and tells the map.
class SeedGrow : public Behaviour {
public:
    Ref<SceneObject> flowerTemplate;
    int dreamfuelNeeded = 0;
    Event<> onSeedGrow;
    Ref<SpriteRenderer> spriteRenderer;

    static void describe(Describe<SeedGrow>& d);

    void onFirstFrame() override;
    void onTriggerEnter(Collider& other) override;

    // Replaces the seed by its flower at once: no fuel, no event.
    void SetTransformed();

    bool transformed() const { return transformed_; }

private:
    // The seed is only destroyed at the end of the frame; a second touch in the meantime must
    // not grow it again.
    bool transformed_ = false;
};

}  // namespace nl
