/*
 * Fades groups of sprites by changing their alpha, using routines that spread the work over many
 * frames. The level change starts two background fades and the object swap side by side, replaces
 * the live markers with clones that fade in, and then pauses the game; the swap routine unpauses
 * it at its end. onFirstFrame sets the alphas from which these fades begin. Handles are checked
 * again after a wait, because a sprite or object may be gone by then.
 */
#include "camera/LevelTransition.h"

#include "core/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/SpriteRenderer.h"

namespace nl {

NL_COMPONENT(LevelTransition);

namespace {
// The sprites of a group, in child order, as handles: a fade outlives any one frame.
std::vector<Ref<SpriteRenderer>> spritesOf(SceneObject* go) {
    std::vector<Ref<SpriteRenderer>> out;
    if (!go) return out;
    // A group with children is judged by them alone: its own sprite is left out even when no child
    // has one.
    if (go->transform().childCount() == 0) {
        if (auto* sr = go->getComponent<SpriteRenderer>()) out.emplace_back(sr);
        return out;
    }
    for (Transform* child : go->transform().children())
        if (auto* sr = child->object().getComponent<SpriteRenderer>()) out.emplace_back(sr);
    return out;
}

void setAlpha(SceneObject* go, float alpha) {
    for (auto& sr : spritesOf(go))
        sr->color.a = alpha;
}

void setOwnAlpha(SceneObject& go, float alpha) {
    if (auto* sr = go.getComponent<SpriteRenderer>()) sr->color.a = alpha;
}
}  // namespace

void LevelTransition::describe(Describe<LevelTransition>& d) {
    NL_FIELDS(d, GoodDreamBG, BadDreamBG, GoodDreamStuff, BadDreamStuff, Nightmare,
              NightmareSpawnPlace);
    d.op("GoodToBadLevelChange", &LevelTransition::GoodToBadLevelChange);
}

void LevelTransition::onFirstFrame() {
    SetOpaque(GoodDreamBG.get());
    SetOpaque(GoodDreamStuff.get());
    SetTransparent(BadDreamBG.get());
    SetTransparent(BadDreamStuff.get());
}

void LevelTransition::SetOpaque(SceneObject* go) {
    setAlpha(go, 1);
}

void LevelTransition::SetTransparent(SceneObject* go) {
    setAlpha(go, 0);
}

// Every routine takes its first step at once, so the frame of the change is frame 0 of each.
void LevelTransition::GoodToBadLevelChange() {
    // At 0.5 alpha per second a sprite takes about two seconds, and a routine handles its sprites
    // in turn, so a background of three takes about six.
    start(TurnToTransparent(GoodDreamBG, 0.5f));
    start(TurnToOpaque(BadDreamBG, 0.5f));
    start(GoodDreamToBadDream());
    for (auto& place : NightmareSpawnPlace)
        if (SceneObject* marker = place.get()) SpawnNightmare(*marker);
    if (GameManager* gm = GameManager::ins.get()) gm->Pause();
}

Routine LevelTransition::TurnToTransparent(Ref<SceneObject> go, float transitSpeed) {
    for (auto& sprite : spritesOf(go.get())) {
        // Ends once alpha has dropped below zero or the sprite is gone, so the final alpha can be
        // slightly negative.
        while (sprite && sprite->color.a >= 0) {
            sprite->color.a -= transitSpeed * engine().time().frameTime();
            co_await nextFrame();
        }
    }
    if (SceneObject* g = go.get()) g->setActive(false);
}

Routine LevelTransition::TurnToOpaque(Ref<SceneObject> go, float transitSpeed) {
    for (auto& sprite : spritesOf(go.get())) {
        // Starts from whatever alpha the sprite has and ends just above 1: from 0.99, a step of
        // 0.02 stops at 1.01.
        while (sprite && sprite->color.a <= 1) {
            sprite->color.a += transitSpeed * engine().time().frameTime();
            co_await nextFrame();
        }
    }
    if (SceneObject* g = go.get()) g->setActive(true);
}

void LevelTransition::SpawnNightmare(SceneObject& marker) {
    SceneObject* model = Nightmare.get();
    if (model) {
        SceneObject& clone =
            engine().clone(*model, marker.transform().position(), transform().rotation());
        // The clone must be clear before its fade starts, or TurnToOpaque would begin at the
        // model's own alpha.
        SetTransparent(&clone);
        start(TurnToOpaque(&clone, 1));
    }
    // The marker is switched off even when there is no model to clone.
    marker.setActive(false);
}

// Bodies stay paused until the bad dream's last object is in place.
Routine LevelTransition::GoodDreamToBadDream() {
    if (SceneObject* good = GoodDreamStuff.get()) {
        // Handles are gathered before the first wait, so that changes to the hierarchy between
        // frames cannot upset the loop.
        std::vector<Ref<SceneObject>> children;
        for (Transform* child : good->transform().children())
            children.emplace_back(&child->object());
        for (auto& child : children) {
            if (SceneObject* c = child.get()) {
                setOwnAlpha(*c, 0);
                c->setActive(false);
            }
            // A vanished child still costs its frame: three good and two bad children take five
            // frames.
            co_await nextFrame();
        }
    }
    if (SceneObject* bad = BadDreamStuff.get()) {
        bad->setActive(true);
        std::vector<Ref<SceneObject>> children;
        for (Transform* child : bad->transform().children())
            children.emplace_back(&child->object());
        for (auto& child : children) {
            if (SceneObject* c = child.get()) {
                c->setActive(true);
                setOwnAlpha(*c, 1);
            }
            co_await nextFrame();
        }
    }
    // Once the swap is over the world goes on, whatever the bad dream holds (nothing, or a last
    // object that something switched off meanwhile).
    if (GameManager* gm = GameManager::ins.get()) gm->UnPause();
}

}  // namespace nl
