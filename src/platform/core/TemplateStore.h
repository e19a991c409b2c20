#pragma once
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace nl {

class Engine;
class SceneObject;

// Templates from content/templates, loaded on first use and kept for the engine's life. Template
// objects never enter the world: they get no hooks and are not found by searches; clones of them
// do.
class TemplateStore {
public:
    explicit TemplateStore(Engine& engine) : engine_(engine) {}
    ~TemplateStore();

    SceneObject* get(const std::string& name);
    // Registers a template made in code (tests, tools).
    SceneObject& create(const std::string& name);
    bool has(const std::string& name) const { return byName_.count(name) > 0; }

private:
    SceneObject& newTemplateObject(const std::string& name);

    Engine& engine_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::unordered_map<std::string, SceneObject*> byName_;
    std::set<std::string> failed_;
    std::unordered_map<std::string, SceneObject*> loading_;  // the roots being built
};

}  // namespace nl
