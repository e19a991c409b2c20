#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// Developer key: Escape jumps to the dream map, in developer mode only (players' Escape opens the
// pause panel).
class DebugInputHandler : public Behaviour {
public:
    static void describe(Describe<DebugInputHandler>&) {}

    void onFrame() override;
};

}  // namespace nl
