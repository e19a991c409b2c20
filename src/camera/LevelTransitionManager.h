#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "platform/core/Quat.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec3.h"

namespace nl {

class SpriteRenderer;

// Opens a level on the last picture of the level before it and glides the camera and the player
// out of it to their places, easing in and out. Cameras and some levels hold still while it is
// transitioning; the player cannot collide, and the world is let go when the glide lands. A level
// entered without a picture (no screenshotter before it, or chosen from a level select) shows
// none and starts at once.
class LevelTransitionManager : public Behaviour {
public:
    // Seconds after the landing in which nothing can hurt the player.
    static constexpr float kLandingGrace = 1.0f;

    float initialDelay = 0;
    float transitionTime = 1;
    Ref<SceneObject> effects;
    // Shows the shared picture centred on the manager; hidden unless a glide plays.
    Ref<SpriteRenderer> picture;

    static LevelTransitionManager* Instance() { return instance.get(); }

    bool Transitioning() const { return transitioning_; }
    // The eased progress: 0 at the start, 0.5 at half time, 1 at the end.
    float GetT() const;
    float TransitionTimer() const { return transitionTimer; }

    static void describe(Describe<LevelTransitionManager>& d);

    void onCreate() override { instance = this; }
    void onDestroy() override {
        if (instance.get() == this) instance.reset();
    }
    void onFirstFrame() override;
    void onLateFrame() override;

protected:
    bool transitioning_ = true;

private:
    void InitializeTransition();
    void Glide(float t);
    void Land();
    void ShowPicture();
    bool PictureTaken() const;
    void SetPlayerCollider(bool enabled);
    Routine Delay();

    static Ref<LevelTransitionManager> instance;

    float transitionTimer = 0;
    Ref<SceneObject> player, cam;
    Vec3 playerStart, playerFinish;
    Quat playerStartRotation, playerFinishRotation;
    Vec3 cameraStart, cameraFinish;
    bool initialized = false;
    bool delaying = true;
};

}  // namespace nl
