#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace nl {

class Engine;

// What a run ended with, as JSON, for scripts, bug reports and tests: the scene, the clocks, the
// screen, every object in tree order (path, tag, its own active flag and whether it is active in
// the scene, world position, the types of its components) and the sections that other layers
// add (the game adds its game manager's state). The engine knows no section's contents.
class RunDump {
public:
    using Section = std::function<nlohmann::json(Engine&)>;
    // A section under `name`; a section that yields null is left out.
    static void addSection(std::string name, Section section);

    static nlohmann::json of(Engine& engine);
    // Writes it to `file`; false (and an error) when the file cannot be written.
    static bool write(Engine& engine, const std::string& file);
};

}  // namespace nl
