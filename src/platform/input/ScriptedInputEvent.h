#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace nl {

class Input;

// Turns one entry of an input timeline into the feeding calls it stands for.
class ScriptedInputEvent {
public:
    // Empty (with `error` set) when the entry is not an event this format knows.
    static std::function<void(Input&)> make(const nlohmann::json& entry, std::string& error);
};

}  // namespace nl
