#include "camera/LevelTransitionManager.h"

#include <algorithm>
#include <cmath>

#include "actors/Player.h"
#include "camera/CameraPan.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"

namespace nl {

NL_COMPONENT(LevelTransitionManager);

Ref<LevelTransitionManager> LevelTransitionManager::instance;

namespace {

// The shortest way round, normalised. A rotation that was never recorded (all zero) counts as
// the finish itself.
Quat Nlerp(Quat a, Quat b, float t) {
    if (Quat::dot(a, a) < 1e-12f) return b;
    // A quaternion and its negative are the same rotation, so flipping b when the dot product is
    // negative keeps the turn to the shorter arc.
    if (Quat::dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    Quat q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
           a.w + (b.w - a.w) * t};
    return q.normalized();
}

}  // namespace

void LevelTransitionManager::describe(Describe<LevelTransitionManager>& d) {
    d.ignore("playerOffset");
    NL_FIELDS(d, initialDelay, transitionTime, effects, picture);
}

float LevelTransitionManager::GetT() const {
    // A time of zero or less counts as finished, which also avoids dividing by zero. The curve
    // speeds up and slows down evenly: a quarter of the way gives 2 * 0.25 * 0.25 = 0.125, three
    // quarters gives 1 - 2 * 0.0625 = 0.875.
    float x = transitionTime > 0 ? transitionTimer / transitionTime : 1.0f;
    return x < 0.5f ? 2 * x * x : 1 - 2 * (x - 1) * (x - 1);
}

void LevelTransitionManager::onFirstFrame() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play("leveltrans");
    if (SceneObject* fx = effects.get()) fx->setActive(false);
    if (SpriteRenderer* shown = picture.get()) shown->object().setActive(false);
    GameManager* gm = GameManager::ins.get();
    transitioning_ = gm && gm->playTransition && PictureTaken();
    if (!transitioning_) return;
    if (Player* p = Player::ins.get())
        if (Animator* animator = p->PlayerAnimator.get()) animator->setBool("enableSpawnFX", false);
}

// A run that starts in a level (or skips into one) has taken no picture yet: nothing to glide out
// of.
bool LevelTransitionManager::PictureTaken() const {
    SpriteRenderer* shown = picture.get();
    // With no sprite assigned there is no picture to check for: the glide can still play, and
    // ShowPicture draws nothing.
    if (!shown) return true;
    auto* renderer = engine().system<RenderSystem>();
    Texture* shot = renderer ? renderer->findTexture(shown->texture) : nullptr;
    return shot && shot->width() > 0;
}

void LevelTransitionManager::onLateFrame() {
    if (!transitioning_) return;
    if (!initialized) InitializeTransition();
    if (!delaying) transitionTimer += engine().time().frameTime();
    Glide(std::clamp(GetT(), 0.0f, 1.0f));
    if (transitionTimer >= transitionTime) Land();
}

void LevelTransitionManager::InitializeTransition() {
    GameManager* gm = GameManager::ins.get();
    Player* p = Player::ins.get();
    Camera* main = Camera::main();
    player = p ? &p->object() : nullptr;
    cam = main ? &main->object() : nullptr;
    Vec3 here = transform().position();
    if (player) {
        Transform& t = player->transform();
        playerStartRotation = gm ? gm->playerRotation : t.rotation();
        playerFinishRotation = t.rotation();
        Vec3 offset = gm ? gm->cameraToPlayerOffset : Vec3{};
        playerStart = {here.x + offset.x, here.y + offset.y, t.position().z};
        playerFinish = t.position();
    }
    if (cam) {
        CameraPan* director = cam->getComponent<CameraPan>();
        cameraFinish = director ? director->GetTargetPos() : cam->transform().position();
        cameraStart = {here.x, here.y, cameraFinish.z};
    }
    initialized = true;
    if (SceneObject* fx = effects.get()) fx->setActive(true);
    SetPlayerCollider(false);
    ShowPicture();
    start(Delay());
}

Routine LevelTransitionManager::Delay() {
    co_await seconds(initialDelay);
    delaying = false;
}

void LevelTransitionManager::Glide(float t) {
    if (SceneObject* p = player.get()) {
        p->transform().setPositionAndRotation(playerStart + (playerFinish - playerStart) * t,
                                              Nlerp(playerStartRotation, playerFinishRotation, t));
        // The sparkles are left behind where the player was: a trail.
        if (SceneObject* fx = effects.get()) fx->transform().setPosition(p->transform().position());
    }
    if (SceneObject* c = cam.get())
        c->transform().setPosition(cameraStart + (cameraFinish - cameraStart) * t);
}

// A tilt held through the win panel and the glide would otherwise fly the player into whatever
// lies near the landing before the player has seen it.
void LevelTransitionManager::Land() {
    transitioning_ = false;
    if (Player* p = Player::ins.get()) {
        if (Animator* animator = p->PlayerAnimator.get()) animator->setTrigger("Landing");
        p->ProtectFor(kLandingGrace);
    }
    if (SceneObject* fx = effects.get()) fx->setActive(false);
    SetPlayerCollider(true);
    if (GameManager* gm = GameManager::ins.get()) gm->UnPause();
}

void LevelTransitionManager::SetPlayerCollider(bool enabled) {
    Player* p = Player::ins.get();
    if (Collider* collider = p ? p->playerCol.get() : nullptr) collider->setEnabled(enabled);
}

// The picture is the old scene's screen, a pixel to a pixel: drawn where the camera starts, it
// covers the same share of the view as it did there, whatever the new camera's projection.
void LevelTransitionManager::ShowPicture() {
    SpriteRenderer* shown = picture.get();
    Camera* main = cam ? cam->getComponent<Camera>() : nullptr;
    auto* renderer = engine().system<RenderSystem>();
    Texture* shot = renderer && shown ? renderer->findTexture(shown->texture) : nullptr;
    if (!shown || !main || !shot || shot->width() == 0) return;
    CameraView view = main->view();
    float distance = transform().position().z - cameraStart.z;
    // The visible height at the picture's distance, shared among the view's pixels: a half height
    // of 5 over 1000 pixels gives 0.01 units each, so a shot 1920 pixels wide gets a width of 19.2
    // units.
    float unitsPerPixel = 2 * view.halfHeightAt(distance) / static_cast<float>(view.pixelHeight);
    shown->size = {static_cast<float>(shot->width()) * unitsPerPixel,
                   static_cast<float>(shot->height()) * unitsPerPixel};
    shown->transform().setPosition(transform().position());
    shown->object().setActive(true);
}

}  // namespace nl
