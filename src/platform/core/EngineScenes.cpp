// The scene half of the engine: the build order, loads now, at the end of a frame, and in the
// background.
#include <algorithm>

#include "platform/core/BuildOrder.h"
#include "platform/core/ContentFiles.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneBuilder.h"
#include "platform/core/SceneLimits.h"

namespace nl {

// The list is read on the first call and kept in buildOrder_, so later calls hand out the same
// vector without reading again.
const std::vector<std::string>& Engine::buildOrder() const {
    if (!buildOrder_) buildOrder_ = BuildOrder::read().names();
    return *buildOrder_;
}

// An index outside the list gives an empty name, which callers take as "no such scene". With three
// scenes, 0 to 2 are valid and -1 or 3 give the empty name.
std::string Engine::sceneNameAt(int index) const {
    auto& order = buildOrder();
    if (index < 0 || index >= static_cast<int>(order.size())) return {};
    return order[static_cast<std::size_t>(index)];
}

// Returns -1 when the current scene is not in the build order. That is a normal state, because
// sceneExists asks for a content file and not for a place in the list.
int Engine::sceneIndex() const {
    auto& order = buildOrder();
    auto it = std::find(order.begin(), order.end(), sceneName_);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

// Logs the refusal itself, so callers just return. The empty name is turned away before a path is
// made from it.
bool Engine::sceneExists(const std::string& name, const char* action) const {
    if (!name.empty() && ContentFiles::exists(ContentFiles::scenePath(name))) return true;
    Log::error(std::string("Scene \"") + name + "\" cannot be " + action +
               ": there is no such scene.");
    return false;
}

// Only queues the name; scenePhase does the loading. A second call before then replaces the first,
// while an unknown name leaves an earlier request and the background loads as they were.
void Engine::loadScene(const std::string& name) {
    if (!sceneExists(name, "loaded")) return;
    cancelBackgroundLoads();
    pendingLoad_ = name;
}

// Callers may still hold these operations, so each is marked done as well as failed and cancelled;
// otherwise a caller waiting for the end would wait forever.
void Engine::cancelBackgroundLoads() {
    for (auto& op : asyncLoads_) {
        op->cancelled_ = op->failed_ = op->done_ = true;
        op->document_ = nullptr;
    }
    asyncLoads_.clear();
}

void Engine::loadScene(int buildIndex) {
    std::string name = sceneNameAt(buildIndex);
    if (name.empty()) {
        Log::error("Scene number " + std::to_string(buildIndex) +
                   " cannot be loaded: the build order has " + std::to_string(sceneCount()) +
                   " scenes.");
        return;
    }
    loadScene(name);
}

// The result is never null. An unknown scene gives an operation that is already failed and done,
// and does not disturb a load under way; a known one replaces the loads in the list.
std::shared_ptr<SceneLoadOperation> Engine::loadSceneInBackground(const std::string& name) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->name_ = name;
    if (!sceneExists(name, "loaded")) {
        op->failed_ = op->done_ = true;
        return op;
    }
    cancelBackgroundLoads();
    asyncLoads_.push_back(op);
    return op;
}

std::shared_ptr<SceneLoadOperation> Engine::loadSceneInBackground(int buildIndex) {
    return loadSceneInBackground(sceneNameAt(buildIndex));
}

// The document is read before anything is unloaded, so an unreadable scene leaves the current one
// in place. False can also mean that the new scene was built but with issues.
bool Engine::loadSceneNow(const std::string& name) {
    if (!sceneExists(name, "loaded")) return false;
    auto doc = SceneLimits::readScene(name, *this);
    if (!doc) return false;
    cancelBackgroundLoads();
    // The earlier value is put back instead of false, so a call made while the flag is set does
    // not clear it for the caller.
    bool was = inFrame_;
    inFrame_ = true;
    unloadScene();
    bool ok = buildScene(name, *doc);
    inFrame_ = was;
    return ok;
}

void Engine::advanceAsyncLoads() {
    for (auto& op : asyncLoads_) {
        // An operation goes from stage 0 (to be read) to 1 (read, waiting for allowBuild) to 2
        // (built). The whole document is read in one call, and progress rests at 0.9 until the
        // build.
        if (op->stage_ == 0) {
            auto doc = SceneLimits::readScene(op->name_, *this);
            if (!doc) {
                op->failed_ = op->done_ = true;
                continue;
            }
            op->document_ = std::move(*doc);
            op->stage_ = 1;
            op->progress_ = 0.9f;
            continue;  // activation waits at least one frame, so the progress is seen
        }
        if (op->stage_ == 1 && op->allowBuild && !pendingLoad_) {
            unloadScene();
            buildScene(op->name_, op->document_);
            op->document_ = nullptr;
            op->stage_ = 2;
            op->progress_ = 1.0f;
            op->done_ = true;
            break;  // one scene per frame
        }
    }
    std::erase_if(asyncLoads_, [](const auto& op) { return op->done_; });
}

void Engine::scenePhase() {
    if (pendingLoad_) {
        // The name is taken and the request cleared before the build, so a loadScene call made
        // during the build stays queued for the next phase.
        std::string name = *pendingLoad_;
        pendingLoad_.reset();
        if (auto doc = SceneLimits::readScene(name, *this)) {
            unloadScene();
            buildScene(name, *doc);
        }
        // A queued load uses up this phase even if its document could not be read.
        return;
    }
    advanceAsyncLoads();
}

// Systems and then subscribers hear of the unloading while the scene's objects still exist. After
// that, roots not marked persistent are destroyed; a kept root keeps its children, whose own flags
// are not looked at here.
void Engine::unloadScene() {
    for (EngineSystem* s : systemOrder_)
        s->sceneUnloading();
    sceneUnloading.fire();
    auto roots = rootOrder_;
    for (SceneObject* r : roots)
        if (!r->persistent_) destroyNow(*r);
    // Objects of the scene that were asked to go this frame are gone already; kept ones still wait.
    std::erase_if(pendingDestroy_, [](const auto& r) { return !r; });
    std::erase_if(pendingComponentDestroy_, [](const auto& r) { return !r; });
}

// Adds to whatever is in the world, so callers run unloadScene first. sceneName_ changes before
// the roots enter the world, and the loaded notices go out once all of them are in.
bool Engine::buildScene(const std::string& name, const nlohmann::json& document) {
    SceneBuilder builder(
        *this, ContentFiles::scenePath(name),
        [this](const std::string& n) -> SceneObject& { return newObject(n); }, false);
    auto roots = builder.buildScene(document);
    sceneName_ = name;
    for (SceneObject* r : roots)
        bringIntoWorld(*r);
    for (EngineSystem* s : systemOrder_)
        s->sceneLoaded();
    sceneLoaded.fire(sceneName_, sceneIndex());
    return builder.issueCount() == 0;
}

void Engine::discard(SceneObject& root) {
    freeObject(root);
}

}  // namespace nl
