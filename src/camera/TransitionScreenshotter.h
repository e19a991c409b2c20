#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

class Camera;
class RenderTexture;

// A second camera of a level that takes the picture the next scene opens on: rendered once into a
// render texture, read back into a texture shared across scene loads, with the player's pose
// relative to it. The player is left out of the picture: the next scene's player stands where it
// stood and glides away, leaving no copy behind.
class TransitionScreenshotter : public Behaviour {
public:
    std::string spriteTexture = "TransitionShot";  // the shared texture the next scene shows
    Ref<RenderTexture> renderTexture;
    // The render target takes the screen's size before each shot, so that the picture is the
    // whole view whatever the phone's shape.
    bool fitScreen = false;
    static inline Ref<TransitionScreenshotter> instance;

    static void describe(Describe<TransitionScreenshotter>& d);
    void onCreate() override { instance = this; }

    static void TakeShot();

private:
    static void MatchProjection(Camera& shot);
    static void RenderWithoutPlayer(Camera& shot);
};

}  // namespace nl
