#pragma once
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/AllVignetteData.h"
#include "core/EndingCreditsViewed.h"
#include "core/House.h"
#include "core/OnboardingCompleted.h"
#include "core/VignetteTutorialCompleted.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"

namespace nl {

class Player;
class Dreamer;
class LossNote;

// The one behaviour that lives for the whole run: game state, the house hierarchy, progress,
// routing of won levels, and the pause and freeze operations every level uses.
class GameManager : public Behaviour {
public:
    enum class GameState { RUNNING = 0, GAMEOVER = 1, WIN = 2 };

    std::vector<House> houseHierarchy;
    // The line above a title on the next-level panel: over a won level's title, and over the
    // bedroom's, which leads into the house's first dream.
    std::string levelBanner;
    std::string bedroomBanner;
    std::string bedroomTitle;
    static Ref<GameManager> ins;
    Ref<Player> player;
    Ref<Dreamer> dreamer;
    Ref<SceneObject> LevelManager;
    float TotalGameTime = 0;
    float SceneStayTime = 0;
    float Level_BedroomSceneEndTime = 0;
    float Level_SaveChildSceneEndTime = 0;
    int DieTimes = 0;
    static bool restarted;
    bool neverDone = true;
    AllVignetteData VignetteWrapper;
    std::string sceneToLoad;
    VignetteTutorialCompleted TutorialCompletedWrapper;
    EndingCreditsViewed CreditsViewedWrapper;
    OnboardingCompleted OnboardingCompletedWrapper;
    Ref<SceneObject> GameOver_Canvas;
    Ref<SceneObject> Win_Canvas;
    Ref<SceneObject> NextLvl;
    Ref<SceneObject> TiltSensiCanvas;
    Ref<LossNote> lossNote;
    bool playTransition = true;
    Vec3 cameraToPlayerOffset;
    Quat playerRotation{0, 0, 0, 0};
    GameState gameState = GameState::RUNNING;

    static void describe(Describe<GameManager>& d);

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onDestroy() override;

    void LEVELCOMPLETE();
    void GAMEOVER();
    // Says in one line why the level was lost and what to try; the line stays over the level
    // started again for a moment.
    void NoteLoss(const std::string& line);
    void GAMERUNNING();
    void LoadLevel(const std::string& sceneName);
    void LoadNextLevel(bool loadFromSceneToLoad);
    void RestartCurrentLevel();
    void GoToVignette();
    void GoToBedroom();
    void Pause();
    void UnPause();
    void PausePlayer();
    void UnPausePlayer();
    void FreezeWholeGame();
    void UnFreezeWholeGame();
    void UpdateVignetteData();
    void SetTutorialCompleted(bool completed);
    void SetEndingCreditsViewed(bool viewed);
    void SetOnboardingCompleted(bool completed);
    // Whether the tilt lesson is behind the player: won once, or, for a save from before the
    // lesson had its own flag, the map's tutorial done (which no one reached without it).
    bool OnboardingDone() const;
    const House* GetHouse(const std::string& vignetteName) const;
    int GetHouseIndex(const std::string& vignetteName) const;
    VignetteData* GetVignetteData(const std::string& vignetteName);
    int GetVignetteHouseLockState(const std::string& vignetteName);

    // The house names in hierarchy order, as the progress file is keyed.
    std::vector<std::string> HouseNames() const;
    // The scene now loaded is the one RestartCurrentLevel reloaded (after a death, or from the
    // pause panel), not one entered from another scene.
    bool LevelRestarted() const { return levelRestarted_; }

private:
    std::pair<int, int> GetLevelIndex(const std::string& levelManagerName) const;
    void HideUI();
    void DeveloperStatSceneEndTime();
    // Where winning the scene of that level manager leads, from the house hierarchy.
    struct Route {
        std::string nextScene;
        std::string banner, title;
        bool progress = false;  // a dream level: the house's progress counts it
    };
    std::optional<Route> RouteOf(const std::string& levelManagerName) const;
    void ResetNextLevelCanvas();
    void ShowNextLevelCanvas(const Route& route);
    void SetBodiesSimulated(bool simulated);
    void SetPlayerBodyDynamic(bool dynamic);
    void SceneLoaded(int buildIndex);

    int restartIndex_ = -1;  // the scene RestartCurrentLevel asked for, until a load happens
    bool levelRestarted_ = false;
    Event<const std::string&, int>::Token sceneLoadedToken_ = 0;
};

inline std::span<const char* const> enumNames(GameManager::GameState) {
    static constexpr const char* names[] = {"RUNNING", "GAMEOVER", "WIN"};
    return names;
}

}  // namespace nl
