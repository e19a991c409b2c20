#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Event.h"
#include "platform/core/FieldContext.h"
#include "platform/core/FrameHookLists.h"
#include "platform/core/Random.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/SceneLoadOperation.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace nl {

class TemplateStore;
class Input;
class Device;
class PhysicsWorld;
class AnimationSystem;
class AudioSystem;
class RenderSystem;
class UISystem;

// The engine's runtime: the objects of the loaded scene and of those kept across loads, the frame,
// the clocks, the scenes of the build order, and the systems (physics, drawing, animation, sound).
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine that is running; for the few static classes that need it.
    static Engine* current();

    // The systems, in the order they run at each point of the frame: input is read first, the
    // physics steps before animation and sound, drawing and the UI overlay come last.
    using Systems =
        std::tuple<std::unique_ptr<Input>, std::unique_ptr<Device>, std::unique_ptr<PhysicsWorld>,
                   std::unique_ptr<AnimationSystem>, std::unique_ptr<AudioSystem>,
                   std::unique_ptr<RenderSystem>, std::unique_ptr<UISystem>>;

    // Hooks that queue more work of the same phase (a first-frame hook that makes an object, a
    // destroy hook that destroys another) have it run in the same frame, for at most this many
    // rounds; what is left then waits for the next frame, with a warning.
    static constexpr int kMaxHookRounds = 16;

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    // The run's random generator: every random draw of the game and the engine goes through it.
    Random& random() { return random_; }

    // ---- the frame
    void runFrame(float realDeltaSeconds);
    std::uint64_t frameCount() const { return time_.frameCount(); }

    // ---- objects
    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    SceneObject& clone(SceneObject& original, std::optional<Vec3> position = {},
                       std::optional<Quat> rotation = {}, SceneObject* parent = nullptr);
    // Clones a template from content/templates; null (and an error) if there is no such template.
    SceneObject* cloneTemplate(const std::string& name, std::optional<Vec3> position = {},
                               std::optional<Quat> rotation = {}, SceneObject* parent = nullptr);
    SceneObject* templateObject(const std::string& name);
    void destroy(SceneObject& object);
    void destroy(Component& component);
    void destroy(SceneObject& object, float delaySeconds);
    void keepAcrossLoads(SceneObject& object);

    SceneObject* findWithTag(std::string_view tag) const;
    std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
    // By name, or by a path of names from a root ("Canvas/PausePanel"); active objects only.
    SceneObject* find(std::string_view nameOrPath) const;
    template <typename T>
    T* findComponent(bool includeInactive = false) const {
        for (SceneObject* o : liveObjects())
            if (includeInactive || o->activeInScene())
                if (auto* c = o->getComponent<T>()) return c;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> findComponents(bool includeInactive = false) const {
        std::vector<T*> out;
        for (SceneObject* o : liveObjects())
            if (includeInactive || o->activeInScene())
                for (T* c : o->getComponents<T>())
                    out.push_back(c);
        return out;
    }
    // Every object in the world (loaded scene and kept ones), in creation order.
    std::vector<SceneObject*> liveObjects() const;
    std::vector<SceneObject*> roots() const;
    std::size_t objectCount() const { return objects_.size(); }

    // ---- scenes
    // Loads at the end of the current frame (or of the next one, when called between frames).
    // Every load request cancels the background loads still pending: the latest request wins.
    void loadScene(const std::string& name);
    void loadScene(int buildIndex);
    std::shared_ptr<SceneLoadOperation> loadSceneInBackground(const std::string& name);
    std::shared_ptr<SceneLoadOperation> loadSceneInBackground(int buildIndex);
    // Loads now; for start-up and tests, never from inside a hook. False when the scene is missing
    // or unreadable, and also when its content had problems: those were reported, and the scene
    // is loaded all the same, without the values in question (sceneName() tells).
    bool loadSceneNow(const std::string& name);
    const std::string& sceneName() const { return sceneName_; }
    int sceneIndex() const;
    int sceneCount() const { return static_cast<int>(buildOrder().size()); }
    const std::vector<std::string>& buildOrder() const;
    std::string sceneNameAt(int index) const;
    Event<const std::string&, int> sceneLoaded;
    // Fired as a load begins to take the loaded scene down, before its objects go.
    Event<> sceneUnloading;
    // The game went out of sight (another app, the lock screen, a hidden tab): true; back: false.
    Event<bool> hiddenChanged;

    // ---- routines and systems
    RoutineScheduler& routines() { return routines_; }
    void callLater(Behaviour& owner, float seconds, std::function<void()> fn, std::string key);
    void cancelCalls(const Behaviour& owner, std::string_view key);
    bool hasCalls(const Behaviour& owner, std::string_view key) const;
    // One of the systems listed in Systems; any other type does not compile.
    template <typename T>
    T* system() const {
        return std::get<std::unique_ptr<T>>(systems_).get();
    }
    TemplateStore& templates() { return *templates_; }

    // ---- used by SceneObject, Component and the scene builder
    void objectActivityChanged(SceneObject& object);
    void componentAttached(SceneObject& object, Component& component);
    void componentEnabledChanged(Component& component);
    void tagChanged(SceneObject& object, const std::string& oldTag);
    // Moves on whenever a component joins or leaves an object in the world, so that what is kept
    // about the objects' components can tell in one comparison that it still holds.
    std::uint64_t componentsEpoch() const { return componentsEpoch_; }
    // Moves whenever an object or a component is marked destroyed.
    std::uint64_t destroyRequests() const { return destroyRequests_; }
    void bringIntoWorld(SceneObject& root);
    SceneObject& newObject(std::string name);           // owned, not yet in the world
    SceneObject& cloneDetached(SceneObject& original);  // a copy that has not entered the world
    void discard(SceneObject& root);  // drops an object that never entered the world

private:
    struct DelayedCall {
        Ref<Behaviour> owner;
        const void* ownerKey;
        double at;
        std::uint64_t order;
        std::string key;
        std::function<void()> fn;
    };

    void makeSystems();
    void firstFramePhase();
    void physicsPhase();
    void behaviourPhase(FrameHookLists::Phase phase, void (Behaviour::*hook)());
    void delayedCallPhase();
    void destructionPhase();
    void scenePhase();
    void advanceAsyncLoads();
    void cancelBackgroundLoads();

    void refreshActivity(SceneObject& object, bool parentActive);
    void enterWorld(SceneObject& object);
    void enableComponent(Component& c);
    void disableComponent(Component& c);
    void destroyNow(SceneObject& object);
    void destroyComponentNow(Component& c);
    void freeObject(SceneObject& object);
    void collectSubtree(SceneObject& object, std::vector<SceneObject*>& out);
    bool sceneExists(const std::string& name, const char* action) const;
    void unloadScene();
    bool buildScene(const std::string& name, const nlohmann::json& document);
    SceneObject& cloneTree(SceneObject& original, CloneMap& map);

    Time time_;
    Random random_;
    RoutineScheduler routines_;
    Systems systems_;
    std::array<EngineSystem*, std::tuple_size_v<Systems>> systemOrder_{};
    std::unique_ptr<TemplateStore> templates_;

    std::vector<std::unique_ptr<SceneObject>> objects_;  // in the world
    std::vector<SceneObject*> rootOrder_;
    FrameHookLists hooked_;
    std::vector<Behaviour*> firstFrameQueue_;
    std::unordered_map<std::string, std::vector<SceneObject*>> tagIndex_;
    std::vector<Ref<SceneObject>> pendingDestroy_;
    std::vector<Ref<Component>> pendingComponentDestroy_;
    std::vector<std::pair<Ref<SceneObject>, double>> timedDestroys_;
    std::vector<std::shared_ptr<DelayedCall>> delayedCalls_;
    std::uint64_t delayedOrder_ = 0;
    std::uint64_t componentsEpoch_ = 1;
    std::uint64_t destroyRequests_ = 0;
    bool behavioursDirty_ = false;

    std::string sceneName_;
    mutable std::optional<std::vector<std::string>> buildOrder_;
    std::optional<std::string> pendingLoad_;
    std::vector<std::shared_ptr<SceneLoadOperation>> asyncLoads_;
    bool inFrame_ = false;
};

}  // namespace nl
