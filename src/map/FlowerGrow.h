#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// A flower of the dream map: a purify trap for nightmares (its object is tagged "PurifyTrap").
// The player grows it a level at a time by flying through it with dream fuel; it is used up when
// an enemy leaves it.
class FlowerGrow : public Behaviour {
public:
    std::vector<float> flowerScales{1.0f};
    int level = 0;
    bool justBloomed = false;

    static void describe(Describe<FlowerGrow>& d);

    void onFirstFrame() override;
    void onTriggerExit(Collider& other) override;

    // Grows the flower by one level; true when it grew. A flower that has just bloomed from a seed
    // waits until something has left it, so that a seed grown under the player does not eat its
    // fuel at once.
    virtual bool LevelUp();

private:
    void ApplyScale();
};

}  // namespace nl
