// Content says only what differs: a field written with the value a fresh component has anyway is
// noise that hides the values that matter (a centred origin written a hundred times over).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/TypeRegistry.h"

namespace nl::test {
namespace {

namespace fs = std::filesystem;

// Equal as the game holds them: numbers in single precision, everything else exactly.
bool sameValue(const nlohmann::json& written, const nlohmann::json& fresh) {
    if (written.is_number() && fresh.is_number())
        return static_cast<float>(written.get<double>()) == static_cast<float>(fresh.get<double>());
    if (written.is_array() && fresh.is_array()) {
        if (written.size() != fresh.size()) return false;
        for (std::size_t i = 0; i < written.size(); ++i)
            if (!sameValue(written[i], fresh[i])) return false;
        return true;
    }
    if (written.is_object() && fresh.is_object()) {
        if (written.size() != fresh.size()) return false;
        for (auto& [key, value] : written.items())
            if (!fresh.contains(key) || !sameValue(value, fresh[key])) return false;
        return true;
    }
    return written == fresh;
}

class DefaultValues {
public:
    explicit DefaultValues(std::string file) : file_(std::move(file)) {}

    void object(const nlohmann::json& o, const std::string& parentPath) {
        if (!o.is_object()) return;
        std::string name = o.value("name", std::string("Object"));
        std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        // An entry on an object made from a template may change the template's own component,
        // where the default value undoes the template's.
        if (!o.contains("template"))
            components(o.value("components", nlohmann::json::array()), path);
        for (const auto& child : o.value("children", nlohmann::json::array()))
            object(child, path);
    }

    std::vector<std::string> found;

private:
    void components(const nlohmann::json& list, const std::string& path) {
        for (const auto& entry : list) {
            const TypeInfo* info =
                entry.is_object() && entry.value("type", nlohmann::json()).is_string()
                    ? TypeRegistry::find(entry["type"].get<std::string>())
                    : nullptr;
            if (!info || !info->create) continue;
            std::unique_ptr<Component> fresh = info->make();
            for (auto& [key, value] : entry.items()) {
                const FieldInfo* field = info->field(key);
                if (field &&
                    sameValue(value, field->dump(static_cast<const Component*>(fresh.get()))))
                    found.push_back(file_ + ": " + path + ": " + info->name + "." + key + " is " +
                                    value.dump() + ", as it is unwritten: leave it out");
            }
        }
    }
    std::string file_;
};

TEST(ContentDefaults, NoSceneOrTemplateWritesAFieldAsItIsUnwritten) {
    Engine engine;  // some components look at the running engine as they are made
    std::vector<std::string> found;
    for (const char* folder : {"scenes", "templates"}) {
        for (const auto& e : fs::directory_iterator(fs::path(NL_CONTENT_DIR) / folder)) {
            if (e.path().extension() != ".json") continue;
            std::ifstream in(e.path());
            nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
            DefaultValues walk(std::string(folder) + "/" + e.path().filename().string());
            // A scene lists its objects; a template is one object.
            if (document.contains("objects"))
                for (const auto& o : document["objects"])
                    walk.object(o, "");
            else
                walk.object(document, "");
            found.insert(found.end(), walk.found.begin(), walk.found.end());
        }
    }
    std::string all;
    for (const auto& f : found)
        all += f + "\n";
    EXPECT_TRUE(found.empty()) << found.size() << " fields written as they are unwritten:\n" << all;
}

}  // namespace
}  // namespace nl::test
