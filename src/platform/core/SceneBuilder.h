#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/FieldContext.h"

namespace nl {

class Component;
class Engine;
class SceneObject;
struct TypeInfo;

// Builds object trees from content. An object is
//   { "name", "tag", "active", "position": [x, y, z], "rotation": degrees about z | [x, y, z, w],
//     "scale": s | [x, y, z], "template": name, "components": [{ "type": T, "enabled", fields...
//     }], "children": [objects...] }
// Each component entry makes a component of its own, so an object may carry several of one type
// (four colliders for four walls). With "template" the template's tree is cloned first and the
// rest of the entry overrides it: the n-th entry of a type sets the fields of the template's n-th
// component of that type, and entries beyond the template's make new ones. References are paths
// of object names from the file's roots ("Canvas/PausePanel"), or { "template": name }; a
// reference to one of several components of its type adds the index among them:
// { "path": "Walls", "index": 2 }. A path whose first name is that of an object kept across loads
// from an earlier scene means that object, not the scene's own copy of it.
// An instance of a template changes what lies below its root with "overrides": object paths from
// the root, each with object fields and components by type, "Type[n]" for the n-th of a type:
//   "overrides": { "Door/Glow": { "active": false, "SpriteRenderer": { "color": [1, 0, 0, 1] } } }
// A whole scene can be a template's too: a scene file with "template" (a file of templates/ that
// holds "objects", a scene template) gets the template's objects, then its "overrides" with paths
// from their roots, then its own "objects". Trouble is reported with file, object path and field,
// and the value is left out.
class SceneBuilder : public FieldContext {
public:
    using Maker = std::function<SceneObject&(const std::string& name)>;

    SceneBuilder(Engine& engine, std::string file, Maker make, bool buildingTemplate);

    std::vector<SceneObject*> buildScene(const nlohmann::json& document);
    SceneObject* buildTemplate(const nlohmann::json& document);
    int issueCount() const { return issues_; }
    // Far deeper than any scene is made, and shallow enough that building never runs out of stack.
    static constexpr int kMaxDepth = 128;
    // A template file that holds a scene's objects rather than one object.
    static bool isSceneTemplate(const nlohmann::json& document);

    SceneObject* resolveObject(const nlohmann::json& value) override;
    void report(const std::string& message) override;

private:
    struct Pending {
        Component* component;
        const nlohmann::json* entry;
        std::string objectPath;
        std::string file;
    };
    SceneObject* buildObject(const nlohmann::json& entry, SceneObject* parent,
                             const std::string& parentPath, int depth = 0);
    void applyPose(SceneObject& object, const nlohmann::json& entry);
    void applyObjectFields(SceneObject& object, const nlohmann::json& entry);
    void addComponents(SceneObject& object, const nlohmann::json& entry, const std::string& path);
    bool buildSceneTemplate(const nlohmann::json& document);
    void buildRoots(const nlohmann::json& list);
    // Paths of `overrides` are found below `base`, or from the file's roots without one.
    void applyOverrides(const nlohmann::json& overrides, SceneObject* base,
                        const std::string& basePath);
    void overrideObject(SceneObject& object, const nlohmann::json& fields, const std::string& path);
    Component* componentNamed(SceneObject& object, const std::string& key);
    static Component* takeInherited(std::vector<Component*>& inherited, const TypeInfo* info);
    void loadFields();
    SceneObject* findPath(const std::string& path) const;

    Engine& engine_;
    std::string file_;
    Maker make_;
    bool template_;
    std::vector<SceneObject*> roots_;
    std::vector<Pending> pending_;
    nlohmann::json sceneTemplate_;  // kept while the fields that point into it load
    std::string objectPath_;
    int issues_ = 0;
};

}  // namespace nl
