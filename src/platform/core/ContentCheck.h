#pragma once
#include <functional>
#include <string>
#include <vector>

namespace nl {

class Engine;
class SceneObject;

// Loads every scene of the build order and every template without running them, and reports each
// problem by file, object path and field. Other layers add checks of their own (sounds,
// animations).
class ContentCheck {
public:
    // A rule looks at one built object tree and reports through the log; it returns its problem
    // count.
    using Rule = std::function<int(const std::string& file, SceneObject& root)>;
    static void addRule(Rule rule);

    // The number of problems found (0: the content is sound).
    static int run();
    static int run(Engine& engine);

private:
    static std::vector<Rule>& rules();
};

}  // namespace nl
