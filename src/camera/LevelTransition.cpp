/*
 * Runs the change from good dream to bad as several routines that advance side by side, one step a
 * frame. onFirstFrame shows the good groups and makes the bad ones transparent;
 * GoodToBadLevelChange then starts both background fades, the object swap and a fade for each
 * nightmare, and pauses through GameManager. The routines share no progress with each other, and
 * GoodDreamToBadDream is the one that ends the pause. Objects are held as handles and looked up
 * again after each wait, since they may be gone by then.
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
std::vector<Ref<SpriteRenderer>> spritesOf(GameObject* go) {
    std::vector<Ref<SpriteRenderer>> out;
    if (!go) return out;
    if (go->transform().childCount() == 0) {
        if (auto* sr = go->getComponent<SpriteRenderer>()) out.emplace_back(sr);
        return out;
    }
    for (Transform* child : go->transform().children())
        if (auto* sr = child->object().getComponent<SpriteRenderer>()) out.emplace_back(sr);
    return out;
}

void setAlpha(GameObject* go, float alpha) {
    for (auto& sr : spritesOf(go))
        sr->color.a = alpha;
}

void setOwnAlpha(GameObject& go, float alpha) {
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

void LevelTransition::SetOpaque(GameObject* go) {
    setAlpha(go, 1);
}

void LevelTransition::SetTransparent(GameObject* go) {
    setAlpha(go, 0);
}

// Every routine takes its first step at once, so the frame of the change is frame 0 of each.
void LevelTransition::GoodToBadLevelChange() {
    start(TurnToTransparent(GoodDreamBG, 0.5f));
    start(TurnToOpaque(BadDreamBG, 0.5f));
    start(GoodDreamToBadDream());
    for (auto& place : NightmareSpawnPlace)
        if (GameObject* marker = place.get()) SpawnNightmare(*marker);
    // The pause comes after the starts but still before UnPause, because GoodDreamToBadDream waits
    // at least one frame for each bad object before it gets there.
    if (GameManager* gm = GameManager::ins.get()) gm->Pause();
}

Routine LevelTransition::TurnToTransparent(Ref<GameObject> go, float transitSpeed) {
    // The sprite list is taken once and the sprites fade one after another, not together: at 0.5 a
    // second each needs about two seconds from full, so three take about six.
    for (auto& sprite : spritesOf(go.get())) {
        // The handle is tested on every pass, so a sprite destroyed during the wait ends its own
        // fade and the next one begins.
        while (sprite && sprite->color.a >= 0) {
            sprite->color.a -= transitSpeed * engine().time().deltaTime();
            co_await nextFrame();
        }
    }
    if (GameObject* g = go.get()) g->setActive(false);
}

Routine LevelTransition::TurnToOpaque(Ref<GameObject> go, float transitSpeed) {
    for (auto& sprite : spritesOf(go.get())) {
        while (sprite && sprite->color.a <= 1) {
            sprite->color.a += transitSpeed * engine().time().deltaTime();
            co_await nextFrame();
        }
    }
    if (GameObject* g = go.get()) g->setActive(true);
}

void LevelTransition::SpawnNightmare(GameObject& marker) {
    GameObject* model = Nightmare.get();
    if (model) {
        GameObject& clone =
            engine().clone(*model, marker.transform().position(), transform().rotation());
        // Cleared before the fade starts, so the clone isn't seen at the model's own alpha.
        SetTransparent(&clone);
        start(TurnToOpaque(&clone, 1));
    }
    marker.setActive(false);
}

// Bodies stay paused until the bad dream's last object is in place.
Routine LevelTransition::GoodDreamToBadDream() {
    if (GameObject* good = GoodDreamStuff.get()) {
        // Listed before the first wait, so the walk doesn't depend on the child list staying the
        // same while frames pass.
        std::vector<Ref<GameObject>> children;
        for (Transform* child : good->transform().children())
            children.emplace_back(&child->object());
        for (auto& child : children) {
            if (GameObject* c = child.get()) {
                setOwnAlpha(*c, 0);
                c->setActive(false);
            }
            co_await nextFrame();
        }
    }
    GameObject* bad = BadDreamStuff.get();
    if (!bad) co_return;
    bad->setActive(true);
    std::vector<Ref<GameObject>> children;
    for (Transform* child : bad->transform().children())
        children.emplace_back(&child->object());
    for (auto& child : children) {
        if (GameObject* c = child.get()) {
            c->setActive(true);
            setOwnAlpha(*c, 1);
        }
        co_await nextFrame();
    }
    if (!children.empty() && children.back() && children.back()->activeSelf())
        if (GameManager* gm = GameManager::ins.get()) gm->UnPause();
}

}  // namespace nl
