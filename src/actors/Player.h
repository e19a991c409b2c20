#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "platform/ui/Translatable.h"

namespace nl {

class Animator;
class Body;
class Collider;
class SpriteRenderer;

// The dreamwalker the user steers. One point of health: touching an enemy ends the attempt, and
// the death animation reloads the level. Dream fuel picked up from drops is shown by the held-fuel
// markers around the player and spent on purify traps.
class Player : public Behaviour {
public:
    // The player of the current scene: the last one created.
    static Ref<Player> ins;

    std::vector<Ref<SceneObject>> DreamfuelsAround;
    Ref<Body> playerRb;
    Ref<Collider> playerCol;
    Ref<Animator> PlayerAnimator;
    // The loss's line when an enemy without words of its own catches the player.
    std::string caughtLine = translatable("A nightmare caught you. Fly around the nightmares!");

    static void describe(Describe<Player>& d);

    int Health() const { return health_; }
    int Dreamfuel() const { return dreamfuel_; }

    void onCreate() override;
    void onFirstFrame() override;
    void onCollisionEnter(const Collision& collision) override;
    void onTriggerEnter(Collider& other) override;

    void IncreaseDreamfuel();
    void DecreaseDreamfuel();
    void ResetHealth() { health_ = 1; }
    // Nothing hurts the player for that many seconds (scaled time) from now: a glide lands it
    // where it could not see, perhaps still steering from the scene before.
    void ProtectFor(float seconds);
    bool CanBeHurt() const;

    // Called by the player's animations.
    void UnpausePlayerAfterSpawnAnim();
    void ReloadScene();
    void StartRotating();
    void StopRotating();

private:
    bool TakeDamage(SceneObject& enemy);
    void PickUpDreamfuel(SceneObject& drop);
    void EnterPurifyTrap(SceneObject& trap);
    void ShowMarker(int index, bool shown);
    void SetTrigger(const char* name);

    int health_ = 0;
    int dreamfuel_ = 0;
    double protectedUntil_ = 0;
};

}  // namespace nl
