#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

class UIText;

// The star trial: a few stars scattered at random around the origin, a counter of the stars
// touched and a stopwatch that runs while the game does. Touching as many stars as were
// scattered completes the trial.
class Trials01LevelManager : public Behaviour {
public:
    static Ref<Trials01LevelManager> instance;
    Ref<SceneObject> star;
    int totalStars = 3;
    int areaWidth = 5;  // half-sizes of the scatter area
    int areaHeight = 5;
    int starsCollected = 0;
    float timer = 0;  // frames counted while the game runs
    Ref<UIText> textTimer;
    Ref<UIText> textCollected;

    static void describe(Describe<Trials01LevelManager>& d);

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    void increaseStarsCollected();

    // "Stopwatch: 1.5s": hundredths, halves to the even neighbour, no trailing zeros.
    static std::string StopwatchText(float frames);

private:
    void ShowCollected();
};

}  // namespace nl
