/*
 * Reacts to the player entering a trigger with an animation, a sound and a camera pan, then after
 * a delay hands a scene name to the game manager. onFirstFrame settles the point that
 * onTriggerStay later pulls the player towards. The pull goes on while the delayed call made in
 * onTriggerEnter waits to run ChangeScene.
 */
#include "core/SceneChange.h"

#include "actors/Player.h"
#include "camera/CameraPan.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Device.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"

namespace nl {

NL_COMPONENT(SceneChange);

void SceneChange::describe(Describe<SceneChange>& d) {
    d.ignore("useString");
    NL_FIELD(d, LoadSceneName);
    d.ignore("LoadSceneNumber");
    NL_FIELD(d, cameraPan);
    d.ignore("playerTransform");
    NL_FIELDS(d, lerpToPosition, portalPos, neverDone);
}

void SceneChange::onFirstFrame() {
    SceneObject* camera = engine().findWithTag("MainCamera");
    cameraPan = camera ? camera->getComponent<CameraPan>() : nullptr;
    neverDone = true;
    // The position is read once here, so a target that moves later does not move the pull. Without
    // a target the player is drawn to this object's own position.
    portalPos = lerpToPosition ? lerpToPosition->transform().position() : transform().position();
}

void SceneChange::onTriggerEnter(Collider& other) {
    if (other.object().tag() != "Player") return;
    GameManager* gm = GameManager::ins.get();
    Player* player = gm ? gm->player.get() : nullptr;
    if (player && player->PlayerAnimator) player->PlayerAnimator->setTrigger("IntoDream");
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play("nightmarebubble");
    engine().system<Device>()->vibrate();
    if (CameraPan* pan = cameraPan.get())
        pan->PanToPlayer();
    else
        Log::error(
            "[SceneChange] The main camera has no camera director: its template object is "
            "missing from the scene.");
    // Every entry schedules its own change; leaving and coming back does not cancel the first.
    if (neverDone) callLater(kChangeDelay, [this] { ChangeScene(); });
}

void SceneChange::onTriggerStay(Collider& other) {
    if (other.object().tag() != "Player") return;
    Transform& t = other.object().transform();
    // Each call covers a fifth of the distance still left, so 10 units become 8, then 6.4: quick
    // at first, then slowing.
    t.setPosition(Vec3::lerp(t.position(), portalPos, kPullShare));
    // The flag is added to the constraints the body already has, which would be lost if it were
    // set alone.
    if (Body* body = other.attachedBody())
        body->setConstraints(body->constraints() | BodyConstraints::FreezePosition);
}

void SceneChange::ChangeScene() {
    GameManager* gm = GameManager::ins.get();
    if (!gm) return;
    // The name is stored before LEVELCOMPLETE is called, as the routing started there goes by it.
    gm->sceneToLoad = LoadSceneName;
    gm->LEVELCOMPLETE();
}

}  // namespace nl
