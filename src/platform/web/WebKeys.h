#pragma once
#include "platform/input/Key.h"

namespace nl {

// The engine's key for a KeyboardEvent.code ("KeyW", "ArrowLeft", "Digit1"): the key's place on
// the keyboard, whatever the layout, as the desktop does with scancodes.
class WebKeys {
public:
    static Key fromCode(const char* code);
};

}  // namespace nl
