#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "platform/core/Vec3.h"
#include "platform/ui/Translatable.h"

namespace nl {

class UIText;

// The star trial: a few stars scattered at random around the origin, each apart from the others
// where the area has room, a counter of the stars touched and a stopwatch that runs while the game
// does. Touching as many stars as were scattered completes the trial, and its panel says how long
// that took.
class Trials01LevelManager : public Behaviour {
public:
    static Ref<Trials01LevelManager> instance;
    Ref<SceneObject> star;
    int totalStars = 3;
    int areaWidth = 5;  // half-sizes of the scatter area
    int areaHeight = 5;
    float starsApart = 2;  // the least distance between two stars' points, while the area has room
    int starsCollected = 0;
    float timer = 0;  // frames counted while the game runs
    Ref<UIText> textTimer;
    Ref<UIText> textCollected;
    Ref<UIText> textTime;  // on the win panel

    static void describe(Describe<Trials01LevelManager>& d);

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    void increaseStarsCollected();

    // "Stopwatch: 1.5s": hundredths, halves to the even neighbour, no trailing zeros.
    static constexpr const char* StopwatchPattern = translatable("Stopwatch: {0}s");
    static std::string StopwatchText(float frames);
    // "1.5": the same seconds without the words.
    static std::string SecondsText(float frames);

private:
    void ShowCollected();
    Vec3 FreePoint(const std::vector<Vec3>& taken);
};

}  // namespace nl
