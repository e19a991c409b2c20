/*
 * Scatters clones of one star on the first frame, then counts frames and touches until the touches
 * equal totalStars. The first frame also registers this object as the game manager's level.
 * FreePoint picks each position from those already taken, and SecondsText turns the frame count
 * into the seconds used by both the running stopwatch and the final message.
 */
#include "levels/prototypes/Trials01LevelManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/GameManager.h"
#include "levels/prototypes/Trials01_CountPlayerCollision.h"
#include "platform/core/Engine.h"
#include "platform/core/KeepFirst.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/MessageCatalogue.h"
#include "platform/ui/UIText.h"

namespace nl {

NL_COMPONENT(Trials01LevelManager);

Ref<Trials01LevelManager> Trials01LevelManager::instance;

void Trials01LevelManager::describe(Describe<Trials01LevelManager>& d) {
    NL_FIELDS(d, star, totalStars, areaWidth, areaHeight, starsApart, starsCollected, textTimer,
              textCollected, textTime);
    d.op("increaseStarsCollected", &Trials01LevelManager::increaseStarsCollected);
}

void Trials01LevelManager::onCreate() {
    keepFirst(instance, *this);
}

void Trials01LevelManager::onFirstFrame() {
    if (GameManager* gm = GameManager::ins.get()) gm->LevelManager = &object();
    ShowCollected();
    SceneObject* original = star.get();
    std::vector<Vec3> taken;
    // Without a star to clone the loop never runs, though the counter still shows the total.
    for (int i = 0; original && i < totalStars; ++i) {
        Random& random = engine().random();
        // FreePoint sees only the earlier points; for the first star the list is empty, so its
        // first draw is accepted.
        taken.push_back(FreePoint(taken));
        SceneObject& clone = engine().clone(*original, taken.back(), Quat::identity());
        float s = random.range(0.5f, 1.0f);
        clone.transform().setLocalScale({s, s, s});
        clone.addComponent<Trials01_CountPlayerCollision>();
    }
}

// Two stars on one point look like one, and the trial seems to have lost a star. A few draws look
// for a point apart from the others; an area too full for that takes the last draw.
Vec3 Trials01LevelManager::FreePoint(const std::vector<Vec3>& taken) {
    // The cap guarantees an end when no free point exists.
    constexpr int kDraws = 24;
    Random& random = engine().random();
    Vec3 p;
    for (int draw = 0; draw < kDraws; ++draw) {
        p = Vec3(static_cast<float>(random.range(-areaWidth, areaWidth)),
                 static_cast<float>(random.range(-areaHeight, areaHeight)), 0);
        bool apart = std::all_of(taken.begin(), taken.end(),
                                 [&](const Vec3& q) { return Vec3::distance(p, q) >= starsApart; });
        if (apart) break;
    }
    return p;
}

void Trials01LevelManager::onFrame() {
    GameManager* gm = GameManager::ins.get();
    // One per frame, not elapsed time: SecondsText assumes 60 frames to a second. Outside RUNNING
    // the count stands still.
    if (gm && gm->gameState == GameManager::GameState::RUNNING) timer += 1;
    if (UIText* text = textTimer.get()) text->show(StopwatchPattern, {SecondsText(timer)});
}

void Trials01LevelManager::increaseStarsCollected() {
    starsCollected += 1;
    ShowCollected();
    // Equality, not "at least": with three stars the third touch completes the level, and a fourth
    // raises the counter without completing it again.
    if (starsCollected != totalStars) return;
    if (UIText* text = textTime.get())
        text->show(translatable("You caught them all in {0} seconds!"), {SecondsText(timer)});
    if (GameManager* gm = GameManager::ins.get()) gm->LEVELCOMPLETE();
}

void Trials01LevelManager::ShowCollected() {
    if (UIText* text = textCollected.get())
        text->text = std::to_string(starsCollected) + "/" + std::to_string(totalStars);
}

std::string Trials01LevelManager::StopwatchText(float frames) {
    return MessageCatalogue::format(StopwatchPattern, {SecondsText(frames)});
}

std::string Trials01LevelManager::SecondsText(float frames) {
    // Rounds to hundredths: 100 frames are 1.6667 seconds, 166.67 hundredths, so 167 and "1.67".
    double v = std::nearbyint(static_cast<double>(frames) / 60.0 * 100.0) / 100.0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    std::string s = buffer;
    // Two decimals are always printed, so the point stops the loop before it reaches whole digits:
    // 600 frames give "10.00", then "10.", then "10".
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

}  // namespace nl
