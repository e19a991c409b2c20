#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

class RenderTexture;

// A second camera of a level that takes the picture the next scene opens on: rendered once into a
// render texture, read back into a texture shared across scene loads, with the player's pose
// relative to it.
class TransitionScreenshotter : public Behaviour {
public:
    std::string spriteTexture = "TransitionShot";  // the shared texture the next scene shows
    Ref<RenderTexture> renderTexture;
    static inline Ref<TransitionScreenshotter> instance;

    static void describe(Describe<TransitionScreenshotter>& d);
    void onCreate() override { instance = this; }

    static void TakeShot();
};

}  // namespace nl
