#pragma once
#include <memory>
#include <optional>
#include <string>

#include "autoplay/FreshStart.h"
#include "autoplay/PilotHand.h"
#include "autoplay/ScenePlan.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/input/InputPilot.h"

namespace nl {

// The game's autoplay pilot (`--autoplay`): picks the plan for the scene that is loaded
// (ScenePlans), makes it afresh when the scene (re)loads, and takes the next-level canvas's button
// wherever it shows.
//
// A loop is the whole game: from the main menu through both houses and the ending back to the
// map. Its end is logged with the resident memory; a run that began with nothing saved (and is
// not recorded) then starts afresh (FreshStart), so that a soak run plays the whole game round
// and round. Wherever it has no plan or stays stuck, the pilot presses Escape now and then, which
// in developer mode leads back toward the map or the menu.
class Engine;

class GamePilot : public InputPilot {
public:
    void beforeFrame(Input& input) override;
    // A fresh start is no input: a recorded run plays on over its progress instead, as a run over
    // a player's saves does, so that its recording replays past the end of a loop.
    void beingRecorded() override { recorded_ = true; }

private:
    // True when the next-level canvas is up and was tapped on.
    bool goOnFromTheNextLevelCanvas(PilotHand& hand);
    // True while the gallery's screen is up; it is closed with its home button.
    bool closeTheGallery(PilotHand& hand);
    void sceneChanged(const Engine& engine);
    // Escape now and then: in a scene without a plan, on a canvas that does not lead on, in a
    // scene it has been stuck in for long.
    void giveUpNowAndThen(PilotHand& hand);
    // Back on the map after the ending.
    bool loopDone() const;
    void endTheLoop(Engine& engine);

    std::optional<PilotHand> hand_;
    std::unique_ptr<ScenePlan> plan_;
    std::string scene_;
    Ref<SceneObject> sceneMarker_;  // an object of the loaded scene: gone once it reloads
    int canvasFrames_ = 0;
    int canvasTaps_ = 0;
    int galleryFrames_ = 0;
    int sceneFrames_ = 0;
    int loop_ = 0;
    int restarts_ = 0;           // scenes that started over in this loop: tries lost
    Vec2 lastAt_;                // where the player was in the last frame
    bool sawTheEnding_ = false;  // the ending was played out to its thank-you screen
    std::optional<bool> startedWithNothingSaved_;
    bool recorded_ = false;
    FreshStart freshStart_;
};

}  // namespace nl
