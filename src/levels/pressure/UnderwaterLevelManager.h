#pragma once
#include <cstdint>
#include <vector>

#include "core/LevelManager.h"
#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"

namespace nl {

class Underwater_GoldStar;

// The underwater balloons: the flooded room, the dreamer sunk to the bottom, and balloons on
// strings that the player carries to the dreamer past gold stars. Every balloon handed over sets
// more stars moving and more bubble columns pushing; the last one lets the dreamer float up.
class UnderwaterLevelManager : public LevelManager {
public:
    static Ref<UnderwaterLevelManager> instance;
    static constexpr float kSinkSpeed = 50;
    static constexpr float kBottom = -40;
    static constexpr float kRiseSpeed = 4;

    Ref<SceneObject> balloonTemplate;
    std::int32_t balloonsToWin = 3;
    std::int32_t balloonsOnDreamer = 0;
    bool balloonOnPlayer = false;
    bool LevelStart = true;
    Ref<SceneObject> dreamer;
    std::vector<Ref<Underwater_GoldStar>> goldStars;
    std::vector<Ref<Underwater_GoldStar>> goldStarsLv1;
    std::vector<Ref<Underwater_GoldStar>> goldStarsLv2;
    std::vector<Ref<Underwater_GoldStar>> goldStarsLv3;
    std::vector<Ref<SceneObject>> bubbles;
    Ref<SceneObject> balloonRespawnFX;

    static void describe(Describe<UnderwaterLevelManager>& d);

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    void IncreaseBalloonsOnDreamer();
    void setPlayerHasBalloon();
    void setPlayerNoBalloon();
    bool getPlayerHasBalloon() const { return balloonOnPlayer; }
    int GetBalloonsOnDreamer() const { return balloonsOnDreamer; }
    void RespawnBalloon(Vec3 position, Quat rotation);
    void Win();

private:
    void IncreaseDifficulty();
    void startARandomBubble();
    Routine LevelComplete(int sec);
    void SetBalloonsAlpha(float alpha);
};

}  // namespace nl
