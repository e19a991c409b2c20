#pragma once
#include <SDL.h>

#include "platform/input/Key.h"

namespace nl {

// The key at an SDL scancode: by place on the keyboard, so W/A/S/D hold for every layout.
class DesktopKeys {
public:
    static Key fromScancode(SDL_Scancode code);
};

}  // namespace nl
