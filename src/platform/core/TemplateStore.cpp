#include "platform/core/TemplateStore.h"

#include "platform/core/ContentFiles.h"
#include "platform/core/Log.h"
#include "platform/core/SceneBuilder.h"
#include "platform/core/SceneLimits.h"
#include "platform/core/SceneObject.h"

namespace nl {

TemplateStore::~TemplateStore() {
    // Children before parents, so no object outlives the tree links it points through.
    while (!objects_.empty())
        objects_.pop_back();
}

SceneObject& TemplateStore::newTemplateObject(const std::string& name) {
    objects_.push_back(std::make_unique<SceneObject>(engine_, name));
    SceneObject& o = *objects_.back();
    o.template_ = true;
    return o;
}

SceneObject& TemplateStore::create(const std::string& name) {
    SceneObject& o = newTemplateObject(name);
    byName_[name] = &o;
    return o;
}

SceneObject* TemplateStore::get(const std::string& name) {
    if (auto it = byName_.find(name); it != byName_.end()) return it->second;
    if (failed_.count(name)) return nullptr;
    if (auto it = loading_.find(name); it != loading_.end()) {
        // A reference back to a template still being built (a nightmare leaves a drop that can
        // turn back into that nightmare): its root exists already, and a reference needs no more.
        if (it->second) return it->second;
        Log::error("template \"" + name + "\" refers to itself");
        return nullptr;
    }
    std::string file = ContentFiles::templatePath(name);
    auto doc = ContentFiles::parse(file);
    if (doc && SceneBuilder::isSceneTemplate(*doc)) {
        Log::error(file +
                   ": holds a scene's objects: a scene file is made of it with \"template\", "
                   "an object cannot be");
        doc.reset();
    }
    // A template is placed into a scene, so it may hold no more than a scene.
    if (doc && !SceneLimits::check(SceneLimits::ofTemplate(*doc), file)) doc.reset();
    if (!doc) {
        failed_.insert(name);
        return nullptr;
    }
    loading_[name] = nullptr;
    SceneBuilder builder(
        engine_, file,
        [this, name](const std::string& n) -> SceneObject& {
            SceneObject& o = newTemplateObject(n);
            SceneObject*& root = loading_[name];
            if (!root) root = &o;  // a template's first object is its root
            return o;
        },
        true);
    SceneObject* root = builder.buildTemplate(*doc);
    loading_.erase(name);
    if (!root) {
        failed_.insert(name);
        return nullptr;
    }
    byName_[name] = root;
    return root;
}

}  // namespace nl
