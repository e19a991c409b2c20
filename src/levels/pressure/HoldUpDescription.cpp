/*
 * Writes the balance level's question button activity to the debug log: a line for each click and,
 * while the button is held, a line every physics step.
 */
#include "levels/pressure/HoldUpDescription.h"

#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/UIButton.h"

namespace nl {

NL_COMPONENT(HoldUpDescription);

void HoldUpDescription::describe(Describe<HoldUpDescription>& d) {
    NL_FIELDS(d, QuestionButton, ispressed);
    d.op("ShowInstruction", &HoldUpDescription::ShowInstruction)
        .op("OnPointerDown", &HoldUpDescription::OnPointerDown)
        .op("OnPointerUp", &HoldUpDescription::OnPointerUp);
}

void HoldUpDescription::onFirstFrame() {
    // The callback tests this Ref before calling through it. The owner passed alongside is what
    // onDestroy later uses to remove the listener.
    Ref<HoldUpDescription> self = this;
    if (UIButton* button = QuestionButton.get())
        button->addListener(
            [self] {
                if (self) self->ShowInstruction();
            },
            this);
}

void HoldUpDescription::onDestroy() {
    if (UIButton* button = QuestionButton.get()) button->removeListenersOf(this);
}

void HoldUpDescription::ShowInstruction() {
    Log::info("You have clicked the button!");
}

void HoldUpDescription::onPhysicsStep() {
    if (ispressed) Log::info("Pressed");
}

}  // namespace nl
