/*
 * Works out how many objects and bodies a scene or template document would make by walking its
 * JSON, and turns the document down when the count is over the limits. One counter carries a
 * running total through addList and addObject, which call each other down the tree. A placed
 * template is counted from its loaded tree once per counter, then added for each instance.
 */
#include "platform/core/SceneLimits.h"

#include <algorithm>

#include "platform/core/ContentFiles.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneBuilder.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeInfo.h"

namespace nl {

namespace {
long bodiesOn(const SceneObject& object) {
    return std::count_if(object.components().begin(), object.components().end(),
                         [](const auto& c) { return c->typeInfo()->name == "Body"; });
}

void countTree(const SceneObject& object, SceneLimits::Count& count) {
    ++count.objects;
    count.bodies += bodiesOn(object);
    for (const Transform* child : object.transform().children())
        countTree(child->object(), count);
}

long bodyEntries(const nlohmann::json& entry) {
    auto list = entry.find("components");
    if (list == entry.end() || !list->is_array()) return 0;
    return std::count_if(list->begin(), list->end(), [](const nlohmann::json& c) {
        // An entry without a type yields a json null, which compares unequal to "Body", so it is
        // passed over and nothing throws.
        return c.is_object() && c.value("type", nlohmann::json()) == "Body";
    });
}
}  // namespace

std::optional<nlohmann::json> SceneLimits::readScene(const std::string& name, Engine& engine) {
    std::string file = ContentFiles::scenePath(name);
    auto doc = ContentFiles::parse(file);
    // A document over the limits comes back empty just like an unreadable one, so callers have a
    // single case to handle.
    if (doc && !check(ofScene(*doc, engine), file)) doc.reset();
    return doc;
}

SceneLimits::Count SceneLimits::ofScene(const nlohmann::json& document, Engine& engine) {
    SceneLimits counter(&engine);
    if (!document.is_object()) {
        counter.addList(document, 0);
        return counter.count_;
    }
    // A scene template's objects come first; what is wrong with it the build reports.
    if (auto t = document.find("template"); t != document.end() && t->is_string())
        if (auto text = ContentFiles::read(ContentFiles::templatePath(t->get<std::string>()))) {
            auto made = nlohmann::json::parse(*text, nullptr, false);
            if (SceneBuilder::isSceneTemplate(made)) counter.addList(made["objects"], 0);
        }
    if (auto list = document.find("objects"); list != document.end()) counter.addList(*list, 0);
    return counter.count_;
}

SceneLimits::Count SceneLimits::ofTemplate(const nlohmann::json& document) {
    SceneLimits counter(nullptr);
    counter.addObject(document, 0);
    return counter.count_;
}

bool SceneLimits::check(const Count& count, const std::string& file) {
    auto over = [&](long n, long limit, const char* what) {
        Log::error(file + ": " + std::to_string(n) + " " + what + ", more than the " +
                   std::to_string(limit) + " a scene may hold; it is not loaded");
        return false;
    };
    // Both limits are inclusive: 10000 objects pass, 10001 do not. A count over both is reported
    // by its objects alone.
    if (count.objects > kMaxObjects) return over(count.objects, kMaxObjects, "objects");
    if (count.bodies > kMaxBodies) return over(count.bodies, kMaxBodies, "bodies");
    return true;
}

void SceneLimits::addList(const nlohmann::json& list, int depth) {
    if (!list.is_array()) return;
    for (const auto& entry : list)
        addObject(entry, depth);
}

// As the scene builder makes it: an object, or a template's tree with the components its entry
// adds beyond the template's own, and the children down to the builder's depth.
void SceneLimits::addObject(const nlohmann::json& entry, int depth) {
    // Entries at depth 128 still count; deeper ones are dropped with their subtrees, which also
    // bounds the recursion.
    if (depth > SceneBuilder::kMaxDepth || !entry.is_object()) return;
    long bodies = bodyEntries(entry);
    auto t = entry.find("template");
    if (engine_ && t != entry.end() && t->is_string()) {
        const Placed& placed = templateCount(t->get<std::string>());
        // A template that did not load has a zero count but still adds one object. For bodies,
        // take a template with 3 in its tree, 1 of them on the root: an entry with 3 Body
        // components adds 3 + max(0, 3 - 1) = 5.
        count_.objects += std::max(placed.tree.objects, 1L);
        count_.bodies += placed.tree.bodies + std::max(0L, bodies - placed.rootBodies);
    } else {
        ++count_.objects;
        count_.bodies += bodies;
    }
    if (auto children = entry.find("children"); children != entry.end())
        addList(*children, depth + 1);
}

const SceneLimits::Placed& SceneLimits::templateCount(const std::string& name) {
    // The name is entered before loading, so a template that fails keeps its zero count and is not
    // asked for again by this counter.
    auto [it, added] = templates_.try_emplace(name);
    if (added)
        if (SceneObject* root = engine_->templateObject(name)) {
            countTree(*root, it->second.tree);
            it->second.rootBodies = bodiesOn(*root);
        }
    return it->second;
}

}  // namespace nl
