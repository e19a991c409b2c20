#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

class Animator;

// The exam dreamer's mood: each step of happiness moves her animation on.
class DreamerExamphobiaAnimation : public Behaviour {
public:
    int happiness = 0;
    Ref<Animator> animator;

    static void describe(Describe<DreamerExamphobiaAnimation>& d);

    void onFirstFrame() override;

    void UpdateAnimation();
};

}  // namespace nl
