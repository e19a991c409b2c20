#pragma once
#include <nlohmann/json.hpp>

namespace nl {

class GameManager;

// The game manager's state in a run's dump (--dump): game state, routing, progress and the
// developer statistics, so that a script or a bug report sees what the run ended with.
class GameManagerDump {
public:
    static nlohmann::json of(GameManager& gm);
};

}  // namespace nl
