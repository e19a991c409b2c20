#pragma once
#include <memory>
#include <optional>
#include <string>

#include "autoplay/PilotHand.h"
#include "autoplay/ScenePlan.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/input/InputPilot.h"

namespace nl {

// The game's autoplay pilot (`--autoplay`): picks the plan for the scene that is loaded, makes it
// afresh when the scene (re)loads, and takes the next-level canvas's button wherever it shows.
//
// A loop runs from the main menu into a house and back to the map; there, and wherever it has
// no plan or stays stuck, the pilot presses Escape, which in developer mode leads back toward the
// menu, so that a soak run goes round and round. Each loop's end is logged with the resident
// memory.
class GamePilot : public InputPilot {
public:
    void beforeFrame(Input& input) override;

    // The plan for a scene by its name; null for a scene the pilot does not know.
    static std::unique_ptr<ScenePlan> planFor(const std::string& scene);

private:
    // True when the next-level canvas is up and was tapped on.
    bool goOnFromTheNextLevelCanvas(PilotHand& hand);
    void sceneChanged(const std::string& scene);
    // Escape now and then: in a scene without a plan, on a canvas that does not lead on, on the
    // map once the loop has been in a house.
    void giveUpNowAndThen(PilotHand& hand);

    std::optional<PilotHand> hand_;
    std::unique_ptr<ScenePlan> plan_;
    std::string scene_;
    Ref<GameObject> sceneMarker_;  // an object of the loaded scene: gone once it reloads
    int canvasFrames_ = 0;
    int canvasTaps_ = 0;
    int sceneFrames_ = 0;
    int loop_ = 0;
    bool beenInAHouse_ = false;
};

}  // namespace nl
