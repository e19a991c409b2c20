#pragma once
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace nl::test {

// The scenes a player reaches: the build order without the engine's demo scenes. Read from the
// content when the tests are listed, so a scene added to the build order is covered at once.
inline std::vector<std::string> gameScenesOfTheBuildOrder() {
    std::vector<std::string> out;
    std::ifstream in(std::string(NL_CONTENT_DIR) + "/build-order.json");
    nlohmann::json order = nlohmann::json::parse(in, nullptr, false);
    if (!order.is_object() || !order["scenes"].is_array()) return out;
    for (const auto& scene : order["scenes"]) {
        std::string name = scene.is_string() ? scene.get<std::string>() : std::string();
        bool demo = name.size() >= 4 && name.compare(name.size() - 4, 4, "Demo") == 0;
        if (!name.empty() && !demo) out.push_back(name);
    }
    return out;
}

// A test name of letters, digits and underscores for a scene name.
inline std::string testNameOf(std::string name) {
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

}  // namespace nl::test
