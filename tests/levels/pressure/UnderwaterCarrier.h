#pragma once
#include "autoplay/PilotHand.h"
#include "autoplay/UnderwaterPlan.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace nl::test {

// The level tests' balloon carrier: the autopilot's own underwater plan, a frame at a time.
class UnderwaterCarrier {
public:
    explicit UnderwaterCarrier(Engine& engine) : hand_(engine, *engine.system<Input>()) {}

    void carry() { plan_.frame(hand_); }
    void rest() { hand_.lieFlat(); }

private:
    PilotHand hand_;
    UnderwaterPlan plan_;
};

}  // namespace nl::test
