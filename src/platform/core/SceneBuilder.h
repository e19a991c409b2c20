#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/FieldContext.h"

namespace nl {

class Component;
class Engine;
class GameObject;

// Builds object trees from content. An object is
//   { "name", "tag", "active", "position": [x, y, z], "rotation": degrees about z | [x, y, z, w],
//     "scale": s | [x, y, z], "template": name, "components": [{ "type": T, "enabled", fields...
//     }], "children": [objects...] }
// With "template" the template's tree is cloned first and the rest of the entry overrides it (a
// component entry of a type the template has sets that component's fields). References are paths of
// object names from the file's roots ("Canvas/PausePanel"), or { "template": name }. Trouble is
// reported with file, object path and field, and the value is left out.
class SceneBuilder : public FieldContext {
public:
    using Maker = std::function<GameObject&(const std::string& name)>;

    SceneBuilder(Engine& engine, std::string file, Maker make, bool buildingTemplate);

    std::vector<GameObject*> buildScene(const nlohmann::json& document);
    GameObject* buildTemplate(const nlohmann::json& document);
    int issueCount() const { return issues_; }

    GameObject* resolveObject(const nlohmann::json& value) override;
    void report(const std::string& message) override;

private:
    struct Pending {
        Component* component;
        const nlohmann::json* entry;
        std::string objectPath;
    };
    GameObject* buildObject(const nlohmann::json& entry, GameObject* parent,
                            const std::string& parentPath);
    void applyPose(GameObject& object, const nlohmann::json& entry);
    void addComponents(GameObject& object, const nlohmann::json& entry, const std::string& path);
    void loadFields();
    GameObject* findPath(const std::string& path) const;

    Engine& engine_;
    std::string file_;
    Maker make_;
    bool template_;
    std::vector<GameObject*> roots_;
    std::vector<Pending> pending_;
    std::string objectPath_;
    int issues_ = 0;
};

}  // namespace nl
