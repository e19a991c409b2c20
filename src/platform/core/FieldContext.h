#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace nl {

class SceneObject;
class EngineObject;

// What a field needs while it is read from content: a way to resolve references and to report
// trouble with the file, object path and field it belongs to.
class FieldContext {
public:
    virtual ~FieldContext() = default;
    // Resolves a reference value (a path, or {"template": name}); reports and returns null if
    // nothing matches.
    virtual SceneObject* resolveObject(const nlohmann::json& value) = 0;
    virtual void report(const std::string& message) = 0;

    // The field being read, with list indices and nested members: "sounds[2].name".
    std::string fieldPath() const;
    void push(std::string part) { path_.push_back(std::move(part)); }
    void pop() { path_.pop_back(); }

private:
    std::vector<std::string> path_;
};

// Maps originals to their copies while an object tree is cloned, so that references that point
// inside the cloned tree point inside the clone.
class CloneMap {
public:
    void add(const EngineObject* from, EngineObject* to);
    EngineObject* find(const EngineObject* from) const;
    const std::vector<std::pair<const EngineObject*, EngineObject*>>& pairs() const {
        return pairs_;
    }

private:
    std::vector<std::pair<const EngineObject*, EngineObject*>> pairs_;
};

}  // namespace nl
