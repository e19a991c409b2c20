#include "platform/core/TemplateStore.h"

#include "platform/core/ContentFiles.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneBuilder.h"

namespace nl {

TemplateStore::~TemplateStore() {
    // Children before parents, so no object outlives the tree links it points through.
    while (!objects_.empty())
        objects_.pop_back();
}

GameObject& TemplateStore::newTemplateObject(const std::string& name) {
    objects_.push_back(std::make_unique<GameObject>(engine_, name));
    GameObject& o = *objects_.back();
    o.template_ = true;
    return o;
}

GameObject& TemplateStore::create(const std::string& name) {
    GameObject& o = newTemplateObject(name);
    byName_[name] = &o;
    return o;
}

GameObject* TemplateStore::get(const std::string& name) {
    if (auto it = byName_.find(name); it != byName_.end()) return it->second;
    if (failed_.count(name)) return nullptr;
    if (loading_.count(name)) {
        Log::error("template \"" + name + "\" refers to itself");
        return nullptr;
    }
    std::string file = ContentFiles::templatePath(name);
    auto doc = ContentFiles::parse(file);
    if (!doc) {
        failed_.insert(name);
        return nullptr;
    }
    loading_.insert(name);
    SceneBuilder builder(
        engine_, file, [this](const std::string& n) -> GameObject& { return newTemplateObject(n); },
        true);
    GameObject* root = builder.buildTemplate(*doc);
    loading_.erase(name);
    if (!root) {
        failed_.insert(name);
        return nullptr;
    }
    byName_[name] = root;
    return root;
}

}  // namespace nl
