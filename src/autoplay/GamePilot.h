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
class GamePilot : public InputPilot {
public:
    void beforeFrame(Input& input) override;

    // The plan for a scene by its name; null for a scene the pilot does not know.
    static std::unique_ptr<ScenePlan> planFor(const std::string& scene);

private:
    // True when the next-level canvas is up and was tapped on.
    bool goOnFromTheNextLevelCanvas(PilotHand& hand);

    std::optional<PilotHand> hand_;
    std::unique_ptr<ScenePlan> plan_;
    std::string scene_;
    Ref<GameObject> sceneMarker_;  // an object of the loaded scene: gone once it reloads
    int canvasFrames_ = 0;
};

}  // namespace nl
