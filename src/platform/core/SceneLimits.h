#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace nl {

class Engine;

// How much one scene may hold, counted from its file before anything is built, so that a scene
// beyond it is refused whole, as a broken file is, and the scene before it plays on. The game's
// largest scenes hold a few hundred objects; thousands of bodies lying on one another make
// millions of contacts a step, which no machine has the memory for.
class SceneLimits {
public:
    static constexpr long kMaxObjects = 10000;  // templates' objects included
    static constexpr long kMaxBodies = 4000;

    struct Count {
        long objects = 0;
        long bodies = 0;
        bool fits() const { return objects <= kMaxObjects && bodies <= kMaxBodies; }
    };

    // The scene's file, or null (with the reason in the log) when it cannot be read or holds
    // more than a scene may: every way of loading a scene reads it through here, before the
    // scene that is playing goes.
    static std::optional<nlohmann::json> readScene(const std::string& name, Engine& engine);
    // What building a scene file would make, with the templates it places (which are loaded to be
    // counted) and its scene template.
    static Count ofScene(const nlohmann::json& document, Engine& engine);
    // What a template file makes (a template places no templates).
    static Count ofTemplate(const nlohmann::json& document);
    // True when the count is within the limits; else an error naming the file and the limit.
    static bool check(const Count& count, const std::string& file);

private:
    // A template's tree, and the bodies on its root, which an instance's own Body entries set
    // rather than add to.
    struct Placed {
        Count tree;
        long rootBodies = 0;
    };
    explicit SceneLimits(Engine* engine) : engine_(engine) {}
    void addObject(const nlohmann::json& entry, int depth);
    void addList(const nlohmann::json& list, int depth);
    const Placed& templateCount(const std::string& name);

    Engine* engine_;  // null while counting a template
    Count count_;
    std::map<std::string, Placed> templates_;
};

}  // namespace nl
