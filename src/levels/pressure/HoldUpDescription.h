#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

class UIButton;

// The balance level's question button: it only reports its clicks and presses to the debug log
// (the hint it opens is the button's own authored listeners).
class HoldUpDescription : public Behaviour {
public:
    Ref<UIButton> QuestionButton;
    bool ispressed = false;

    static void describe(Describe<HoldUpDescription>& d);

    void onFirstFrame() override;
    void onPhysicsStep() override;
    void onDestroy() override;

    void ShowInstruction();
    void OnPointerDown() { ispressed = true; }
    void OnPointerUp() { ispressed = false; }
};

}  // namespace nl
