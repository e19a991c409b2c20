/*
 * Runs the game's flow across scenes: it decides what follows a win, a loss or a restart, and
 * keeps the saved progress in memory. The first instance loads the save files when created and
 * survives scene loads, and other code reaches it through the static reference. A win looks up the
 * current level manager's object name in the house hierarchy, records progress, sets the next
 * scene and fills the next-level panel; LoadNextLevel then opens that scene. The game state guards
 * these steps, so that a level is decided once, and scene changes set it back to RUNNING, hide the
 * panels and switch the bodies on again.
 */
#include "core/GameManager.h"

#include "camera/TransitionScreenshotter.h"
#include "core/FiveFingerSkip.h"
#include "core/LanguageChoice.h"
#include "core/LevelManager.h"
#include "core/LossNote.h"
#include "core/SaveGameData.h"
#include "platform/core/ContentFiles.h"
#include "platform/core/Engine.h"
#include "platform/core/KeepFirst.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Device.h"
#include "platform/physics/Body.h"
#include "platform/ui/UIText.h"

namespace nl {

NL_COMPONENT(GameManager);

Ref<GameManager> GameManager::ins;
bool GameManager::restarted = false;

void GameManager::describe(Describe<GameManager>& d) {
    NL_FIELDS(d, houseHierarchy, levelBanner, bedroomBanner, bedroomTitle, neverDone, sceneToLoad,
              GameOver_Canvas, Win_Canvas, NextLvl, TiltSensiCanvas, lossNote, playTransition,
              gameState);
    d.op("LEVELCOMPLETE", &GameManager::LEVELCOMPLETE)
        .op("GAMEOVER", &GameManager::GAMEOVER)
        .op("GAMERUNNING", &GameManager::GAMERUNNING)
        .op("LoadLevel", &GameManager::LoadLevel)
        .op("LoadNextLevel", &GameManager::LoadNextLevel)
        .op("RestartCurrentLevel", &GameManager::RestartCurrentLevel)
        .op("GoToVignette", &GameManager::GoToVignette)
        .op("GoToBedroom", &GameManager::GoToBedroom)
        .op("Pause", &GameManager::Pause)
        .op("UnPause", &GameManager::UnPause)
        .op("PausePlayer", &GameManager::PausePlayer)
        .op("UnPausePlayer", &GameManager::UnPausePlayer)
        .op("FreezeWholeGame", &GameManager::FreezeWholeGame)
        .op("UnFreezeWholeGame", &GameManager::UnFreezeWholeGame)
        .op("SetTutorialCompleted", &GameManager::SetTutorialCompleted)
        .op("SetEndingCreditsViewed", &GameManager::SetEndingCreditsViewed)
        .op("SetOnboardingCompleted", &GameManager::SetOnboardingCompleted);
}

void GameManager::onCreate() {
    // The first one keeps running. A later copy reads no save files: the run reads them once.
    if (!keepFirst(ins, *this)) return;
    if (GameOver_Canvas) GameOver_Canvas->setActive(false);
    if (Win_Canvas) Win_Canvas->setActive(false);
    engine().keepAcrossLoads(object());
    // The handler captures this object, so the token is kept to remove it again in onDestroy.
    sceneLoadedToken_ = engine().sceneLoaded.add(
        [this](const std::string&, int index) { SceneLoaded(index); }, this);
    VignetteWrapper = SaveGameData::LoadVignetteData(houseHierarchy);
    TutorialCompletedWrapper = SaveGameData::LoadVignetteTutorialCompletedData();
    CreditsViewedWrapper = SaveGameData::LoadEndingCreditsViewedData();
    OnboardingCompletedWrapper = SaveGameData::LoadOnboardingCompletedData();
    LanguageChoice::Restore(engine());
}

void GameManager::onFirstFrame() {
    gameState = GameState::RUNNING;
    if (TiltSensiCanvas) TiltSensiCanvas->setActive(true);
    engine().system<Device>()->setKeepScreenAwake(true);
    // These panels are looked up by name among the manager's own descendants, apart from the
    // canvas fields, and a name that is not found is skipped.
    for (const char* name : {"NextLvlCanvas", "GameOverCanvas", "GameWinCanvas"})
        if (Transform* t = transform().find(name)) t->object().setActive(false);
}

void GameManager::onDestroy() {
    // A later copy left onCreate before subscribing and its token is still 0, so only the instance
    // that registered removes a handler.
    if (ins.get() == this) engine().sceneLoaded.remove(sceneLoadedToken_);
}

// The latest load request wins: a restart asked for and then overtaken by another scene is none.
void GameManager::SceneLoaded(int buildIndex) {
    // After a restart of scene 4, a load of 4 counts as restarted and a load of 7 does not. Either
    // one clears the request, so entering scene 4 later from elsewhere is no restart. The test for
    // 0 or more keeps the idle value -1 from ever matching.
    levelRestarted_ = restartIndex_ >= 0 && restartIndex_ == buildIndex;
    restartIndex_ = -1;
}

void GameManager::onFrame() {
    TotalGameTime = static_cast<float>(engine().time().realTime());
    FiveFingerSkip::Check(engine());
}

std::vector<std::string> GameManager::HouseNames() const {
    std::vector<std::string> names;
    for (auto& h : houseHierarchy)
        names.push_back(h.vignetteName);
    return names;
}

void GameManager::LEVELCOMPLETE() {
    // The shot is asked for before the state is checked and before this method changes the panel,
    // so it happens on repeated calls too.
    TransitionScreenshotter::TakeShot();
    // A level decided already (won, or lost) keeps its panel as it is: a second win must not
    // empty the panel the first one showed.
    if (gameState != GameState::RUNNING) {
        gameState = GameState::WIN;
        return;
    }
    ResetNextLevelCanvas();
    // Routing goes by the object name of the scene's level manager, so renaming that object in a
    // scene also means changing the hierarchy or the names compared below.
    std::string name = LevelManager ? LevelManager->name() : std::string();
    if (std::optional<Route> route = RouteOf(name)) {
        if (route->progress) UpdateVignetteData();
        // A house without levels leaves the next scene as it was.
        if (!route->nextScene.empty()) sceneToLoad = route->nextScene;
        ShowNextLevelCanvas(*route);
    } else if (name == "VignetteLevelManager") {
        LoadLevel(sceneToLoad);
    } else if (name == "OnboardingLevelManager" || name == "StarTrialLevelManager") {
        // The tilt onboarding and the star trial belong to no house: their scenes show their own
        // win panel, whose button leads on. A won lesson is not asked for again.
        if (name == "OnboardingLevelManager") SetOnboardingCompleted(true);
    } else {
        Log::error("[GameManager] Can't locate the title name");
    }
    Pause();
    gameState = GameState::WIN;
}

// The bedroom is tried before the house's levels. With levels A, B and C, winning A (index 0)
// leads to B, and winning C gives next = 3, which is past the end and so leads to the bedroom. The
// title is that of the level just won, not of the next one. An empty result means that no house
// knows the name.
std::optional<GameManager::Route> GameManager::RouteOf(const std::string& levelManagerName) const {
    for (const House& h : houseHierarchy) {
        // The check for an empty name keeps a scene without a level manager from matching a house
        // whose bedroom manager name is blank.
        if (!levelManagerName.empty() && levelManagerName == h.bedroomManagerName)
            return Route{h.levels.empty() ? std::string() : h.levels.front().levelSceneName,
                         bedroomBanner, bedroomTitle, false};
        int l = h.GetIndex(levelManagerName);
        if (l < 0) continue;
        auto next = static_cast<std::size_t>(l) + 1;
        return Route{next < h.levels.size() ? h.levels[next].levelSceneName : h.bedroomSceneName,
                     levelBanner, h.levels[static_cast<std::size_t>(l)].title, true};
    }
    return std::nullopt;
}

namespace {
// A null start or an unknown path gives null, so lookups can be nested without a check at each
// step.
SceneObject* below(SceneObject* o, std::string_view path) {
    Transform* t = o ? o->transform().find(path) : nullptr;
    return t ? &t->object() : nullptr;
}
void setText(SceneObject* o, const std::string& text) {
    if (UIText* t = o ? o->getComponent<UIText>() : nullptr) t->text = text;
}
}  // namespace

// Hides the title and each button singly, leaving the panel's own active flag alone.
// ShowNextLevelCanvas has to switch the same parts on again, so the two must change together.
void GameManager::ResetNextLevelCanvas() {
    if (!NextLvl) return;
    if (SceneObject* title = below(NextLvl.get(), "Panel/Title")) title->setActive(false);
    if (SceneObject* buttons = below(NextLvl.get(), "Panel/Buttons"))
        for (Transform* b : buttons->transform().children())
            b->object().setActive(false);
}

void GameManager::ShowNextLevelCanvas(const Route& route) {
    if (!NextLvl) return;
    if (SceneObject* title = below(NextLvl.get(), "Panel/Title")) {
        setText(below(title, "Text"), route.title);
        setText(below(title, "Banner"), route.banner);
        title->setActive(true);
    }
    if (SceneObject* buttons = below(NextLvl.get(), "Panel/Buttons")) {
        for (Transform* b : buttons->transform().children())
            b->object().setActive(true);
        buttons->setActive(true);
    }
    NextLvl->setActive(true);
}

// Counts only while the level is running: a second loss, or a loss after a win, does nothing. It
// stops the bodies and sets the state, but shows no panel itself.
void GameManager::GAMEOVER() {
    if (gameState != GameState::RUNNING) return;
    Pause();
    Log::info("Game Over once");
    gameState = GameState::GAMEOVER;
}

void GameManager::NoteLoss(const std::string& line) {
    if (LossNote* note = lossNote.get()) note->Say(line);
}

// Resumes after a win or loss without loading a scene. When the state is already RUNNING, neither
// the bodies nor the panels are touched, so this does not undo a plain Pause.
void GameManager::GAMERUNNING() {
    if (gameState != GameState::RUNNING) {
        UnPause();
        HideUI();
    }
    gameState = GameState::RUNNING;
}

void GameManager::LoadLevel(const std::string& sceneName) {
    // Must come before the load, because it files the time under the name of the scene being left.
    DeveloperStatSceneEndTime();
    engine().loadScene(sceneName);
    gameState = GameState::RUNNING;
    HideUI();
    UnPause();
}

void GameManager::LoadNextLevel(bool) {
    LoadLevel(sceneToLoad);
    // A next scene that cannot be opened (the load said why) must not leave the player on a won
    // scene whose dreamwalker has gone on: that scene starts again instead.
    const std::string& here = engine().sceneName();
    if (!ContentFiles::exists(ContentFiles::scenePath(sceneToLoad)) && !here.empty())
        engine().loadScene(here);
}

void GameManager::RestartCurrentLevel() {
    playTransition = false;
    // The index is stored before the load is requested, so that SceneLoaded can recognise the
    // scene when it arrives.
    restartIndex_ = engine().sceneIndex();
    engine().loadScene(restartIndex_);
    gameState = GameState::RUNNING;
    HideUI();
    UnPause();
    DieTimes += 1;
}

void GameManager::GoToVignette() {
    engine().loadScene("Vignette");
    gameState = GameState::RUNNING;
    HideUI();
    UnPause();
}

// Only levels are searched, not bedroom managers. If the name is unknown no scene is loaded, yet
// the current one still resumes with its panels hidden.
void GameManager::GoToBedroom() {
    auto [h, l] = GetLevelIndex(LevelManager ? LevelManager->name() : std::string());
    (void)l;
    if (h >= 0) engine().loadScene(houseHierarchy[static_cast<std::size_t>(h)].bedroomSceneName);
    gameState = GameState::RUNNING;
    HideUI();
    UnPause();
}

void GameManager::Pause() {
    SetBodiesSimulated(false);
}
void GameManager::UnPause() {
    SetBodiesSimulated(true);
}

// Reaches the bodies that exist at the time of the call and remembers no earlier setting: UnPause
// switches on every body found, including one that was off before Pause. Time itself goes on,
// unlike in FreezeWholeGame, which sets the time scale to 0.
void GameManager::SetBodiesSimulated(bool simulated) {
    for (Body* body : engine().findComponents<Body>())
        body->setSimulated(simulated);
}

// The player is found by tag, not through the player field. A static body is not moved by forces
// or gravity, while the other bodies go on simulating.
void GameManager::SetPlayerBodyDynamic(bool dynamic) {
    SceneObject* p = engine().findWithTag("Player");
    Body* body = p ? p->getComponent<Body>() : nullptr;
    if (body) body->setType(dynamic ? BodyType::Dynamic : BodyType::Static);
}

void GameManager::PausePlayer() {
    SetPlayerBodyDynamic(false);
}
void GameManager::UnPausePlayer() {
    SetPlayerBodyDynamic(true);
}
void GameManager::FreezeWholeGame() {
    engine().time().setTimeScale(0);
}
void GameManager::UnFreezeWholeGame() {
    engine().time().setTimeScale(1);
}

// Gives the house and level positions, or -1 for both when no level matches. Callers must test the
// first before using it as an index.
std::pair<int, int> GameManager::GetLevelIndex(const std::string& levelManagerName) const {
    for (std::size_t h = 0; h < houseHierarchy.size(); ++h) {
        int l = houseHierarchy[h].GetIndex(levelManagerName);
        if (l >= 0) return {static_cast<int>(h), l};
    }
    Log::info("Level manager " + levelManagerName + " not found in house hierarchy!");
    return {-1, -1};
}

void GameManager::UpdateVignetteData() {
    auto [h, l] = GetLevelIndex(LevelManager ? LevelManager->name() : std::string());
    if (h < 0) return;
    VignetteData* d = VignetteWrapper.saved_Dictionary.find(
        houseHierarchy[static_cast<std::size_t>(h)].vignetteName);
    // Progress is a count of levels, hence l + 1, and never goes down: winning index 1 raises it
    // to 2, and replaying index 0 afterwards leaves it at 2.
    if (d) d->miniLevel = std::max(d->miniLevel, l + 1);
    SaveGameData::SaveVignetteData(VignetteWrapper);
}

// This setter and the two after it save at once, so the flag in memory and its file are updated
// together.
void GameManager::SetTutorialCompleted(bool completed) {
    TutorialCompletedWrapper.completed = completed;
    SaveGameData::SaveVignetteTutorialCompleted(TutorialCompletedWrapper);
}

void GameManager::SetEndingCreditsViewed(bool viewed) {
    CreditsViewedWrapper.viewed = viewed;
    SaveGameData::SaveEndingCreditsViewed(CreditsViewedWrapper);
}

void GameManager::SetOnboardingCompleted(bool completed) {
    OnboardingCompletedWrapper.completed = completed;
    SaveGameData::SaveOnboardingCompleted(OnboardingCompletedWrapper);
}

bool GameManager::OnboardingDone() const {
    return OnboardingCompletedWrapper.completed || TutorialCompletedWrapper.completed;
}

const House* GameManager::GetHouse(const std::string& vignetteName) const {
    for (auto& h : houseHierarchy)
        if (h.vignetteName == vignetteName) return &h;
    return nullptr;
}

int GameManager::GetHouseIndex(const std::string& vignetteName) const {
    for (std::size_t i = 0; i < houseHierarchy.size(); ++i)
        if (houseHierarchy[i].vignetteName == vignetteName) return static_cast<int>(i);
    return -1;
}

// The pointer leads into the progress held here, so changes through it are kept by the next save.
// It is null for an unknown house.
VignetteData* GameManager::GetVignetteData(const std::string& vignetteName) {
    VignetteData* d = VignetteWrapper.saved_Dictionary.find(vignetteName);
    if (!d) Log::info("Vignette data " + vignetteName + " not found!");
    return d;
}

// Gives -1 for an unknown house, 0 while the house before it is unfinished, 1 while levels remain
// and 2 when all are won. It calls itself for the previous house, so one unfinished house holds
// back all later ones; the recursion ends at index 0.
int GameManager::GetVignetteHouseLockState(const std::string& vignetteName) {
    VignetteData* d = GetVignetteData(vignetteName);
    if (!d) {
        Log::info(vignetteName + " Vignette data does not exist!");
        return -1;
    }
    int h = GetHouseIndex(vignetteName);
    if (h == -1) {
        Log::info(vignetteName + " does not exist in house hierarchy!");
        return -1;
    }
    if (h >= 1 &&
        GetVignetteHouseLockState(houseHierarchy[static_cast<std::size_t>(h - 1)].vignetteName) < 2)
        return 0;
    const House& house = houseHierarchy[static_cast<std::size_t>(h)];
    // With three levels, a progress of 2 gives 3 <= 3 and so state 1, while 3 gives 4 <= 3, which
    // fails, and so state 2. A house without levels counts as finished from the start.
    return d->miniLevel + 1 <= static_cast<int>(house.levels.size()) ? 1 : 2;
}

void GameManager::HideUI() {
    if (GameOver_Canvas) GameOver_Canvas->setActive(false);
    if (Win_Canvas) Win_Canvas->setActive(false);
    if (NextLvl) NextLvl->setActive(false);
}

void GameManager::DeveloperStatSceneEndTime() {
    SceneStayTime = static_cast<float>(engine().time().realTime()) - SceneStayTime;
    if (engine().sceneName() == "0_BedRoom") Level_BedroomSceneEndTime = SceneStayTime;
    if (engine().sceneName() == "_SaveChild") Level_SaveChildSceneEndTime = SceneStayTime;
}

}  // namespace nl
