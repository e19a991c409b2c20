#include "levels/prototypes/Trials01LevelManager.h"

#include <cmath>
#include <cstdio>

#include "core/GameManager.h"
#include "levels/prototypes/Trials01_CountPlayerCollision.h"
#include "platform/core/Engine.h"
#include "platform/core/KeepFirst.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/UIText.h"

namespace nl {

NL_COMPONENT(Trials01LevelManager);

Ref<Trials01LevelManager> Trials01LevelManager::instance;

void Trials01LevelManager::describe(Describe<Trials01LevelManager>& d) {
    NL_FIELDS(d, star, totalStars, areaWidth, areaHeight, starsCollected, textTimer, textCollected);
    d.op("increaseStarsCollected", &Trials01LevelManager::increaseStarsCollected);
}

void Trials01LevelManager::onCreate() {
    keepFirst(instance, *this);
}

void Trials01LevelManager::onFirstFrame() {
    if (GameManager* gm = GameManager::ins.get()) gm->LevelManager = &object();
    ShowCollected();
    SceneObject* original = star.get();
    for (int i = 0; original && i < totalStars; ++i) {
        Random& random = engine().random();
        int x = random.range(-areaWidth, areaWidth);
        int y = random.range(-areaHeight, areaHeight);
        SceneObject& clone = engine().clone(
            *original, Vec3(static_cast<float>(x), static_cast<float>(y), 0), Quat::identity());
        float s = random.range(0.5f, 1.0f);
        clone.transform().setLocalScale({s, s, s});
        clone.addComponent<Trials01_CountPlayerCollision>();
    }
}

void Trials01LevelManager::onFrame() {
    GameManager* gm = GameManager::ins.get();
    if (gm && gm->gameState == GameManager::GameState::RUNNING) timer += 1;
    if (UIText* text = textTimer.get()) text->text = StopwatchText(timer);
}

void Trials01LevelManager::increaseStarsCollected() {
    starsCollected += 1;
    ShowCollected();
    if (starsCollected == totalStars)
        if (GameManager* gm = GameManager::ins.get()) gm->LEVELCOMPLETE();
}

void Trials01LevelManager::ShowCollected() {
    if (UIText* text = textCollected.get())
        text->text = std::to_string(starsCollected) + "/" + std::to_string(totalStars);
}

std::string Trials01LevelManager::StopwatchText(float frames) {
    double v = std::nearbyint(static_cast<double>(frames) / 60.0 * 100.0) / 100.0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    std::string s = buffer;
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.') s.pop_back();
    return "Stopwatch: " + s + "s";
}

}  // namespace nl
