// The object half of the engine: creation, cloning, activation, destruction and searches.
#include <algorithm>
#include <unordered_set>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TemplateStore.h"
#include "platform/core/TypeRegistry.h"

namespace nl {

// objects_ holds unique pointers, so the returned reference stays valid when the vector grows.
GameObject& Engine::newObject(std::string name) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    return *objects_.back();
}

GameObject& Engine::createObject(std::string name, GameObject* parent) {
    GameObject& o = newObject(std::move(name));
    // Parented before entering the world, so bringIntoWorld does not list it among the roots.
    if (parent) o.transform().setParent(&parent->transform(), false);
    bringIntoWorld(o);
    return o;
}

// First pass of cloning: builds the tree with freshly made components and records each original
// with its copy. Authored fields are left to cloneDetached.
GameObject& Engine::cloneTree(GameObject& original, CloneMap& map) {
    GameObject& n = newObject(original.name_);
    // Written straight to the member: the copy is outside the world, and enterWorld files its tag
    // later.
    n.tag_ = original.tag_;
    n.activeSelf_ = original.activeSelf_;
    Transform& t = n.transform();
    t.setLocalPosition(original.transform().localPosition());
    t.setLocalRotation(original.transform().localRotation());
    t.setLocalScale(original.transform().localScale());
    map.add(&original, &n);
    for (auto& c : original.components_) {
        const TypeInfo* info = c->typeInfo();
        if (!info || !info->create) {
            Log::warning("A component of \"" + original.path() +
                         "\" has no registered type and is not cloned.");
            // No pair enters the map, so cloneDetached copies no fields for it either.
            continue;
        }
        auto copy = info->make();
        copy->enabled_ = c->enabled_;
        map.add(c.get(), &n.attach(std::move(copy)));
    }
    for (Transform* child : original.transform().children()) {
        GameObject& cc = cloneTree(child->object(), map);
        cc.transform().setParent(&t, false);
    }
    return n;
}

GameObject& Engine::cloneDetached(GameObject& original) {
    CloneMap map;
    GameObject& root = cloneTree(original, map);
    // Second pass: every pair is known before the first field is copied, so a field that refers to
    // a later child can be mapped too.
    for (auto& [from, to] : map.pairs()) {
        auto* src = dynamic_cast<const Component*>(from);
        auto* dst = dynamic_cast<Component*>(to);
        // Pairs of game objects fail these casts; cloneTree has already copied what they hold.
        if (!src || !dst) continue;
        // The accessors take void pointers and cast them back through Component, so it must be the
        // Component address that is passed.
        for (auto& f : dst->typeInfo()->fields)
            f.copy(static_cast<Component*>(dst), static_cast<const Component*>(src), map);
    }
    return root;
}

GameObject& Engine::clone(GameObject& original, std::optional<Vec3> position,
                          std::optional<Quat> rotation, GameObject* parent) {
    GameObject& c = cloneDetached(original);
    if (parent) c.transform().setParent(&parent->transform(), false);
    if (position) c.transform().setPosition(*position);
    if (rotation) c.transform().setRotation(*rotation);
    // Comes last because it may run onCreate and onEnable, which then see the final parent,
    // placement and field values.
    bringIntoWorld(c);
    return c;
}

GameObject* Engine::templateObject(const std::string& name) {
    return templates_->get(name);
}

GameObject* Engine::cloneTemplate(const std::string& name, std::optional<Vec3> position,
                                  std::optional<Quat> rotation, GameObject* parent) {
    GameObject* t = templates_->get(name);
    return t ? &clone(*t, position, rotation, parent) : nullptr;
}

// Registers the whole subtree without running a hook; activation is left to refreshActivity.
void Engine::enterWorld(GameObject& o) {
    o.inWorld_ = true;
    tagIndex_[o.tag_].push_back(&o);
    for (auto& c : o.components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) hooked_.add(*b);
    for (Transform* child : o.transform().children())
        enterWorld(child->object());
}

void Engine::bringIntoWorld(GameObject& root) {
    // A second entry would file the tags of the subtree twice.
    if (root.inWorld_) return;
    enterWorld(root);
    GameObject* parent = root.parentObject();
    if (!parent) rootOrder_.push_back(&root);
    // A root counts as having an active parent. Under an inactive parent the object stays inactive
    // until that parent is switched on.
    refreshActivity(root, parent ? parent->activeInHierarchy_ : true);
}

void Engine::enableComponent(Component& c) {
    // Set before the hook, so a component that disables itself in onEnable is seen as live and
    // gets its onDisable.
    c.live_ = true;
    c.onEnable();
    auto* b = dynamic_cast<Behaviour*>(&c);
    // Queued once at most, however often the component is switched. An entry that is inactive when
    // its turn comes is dropped by firstFramePhase and queued again here.
    if (b && !b->started_ && !b->queuedForFirstFrame_) {
        b->queuedForFirstFrame_ = true;
        firstFrameQueue_.push_back(b);
    }
}

void Engine::disableComponent(Component& c) {
    c.live_ = false;
    c.onDisable();
}

void Engine::refreshActivity(GameObject& o, bool parentActive) {
    // Templates and objects outside the world never become active, so their hooks stay silent. A
    // child with activeSelf_ set goes off with its parent and comes back with it; one without
    // stays off.
    bool now = parentActive && o.activeSelf_ && o.inWorld_ && !o.template_;
    if (now != o.activeInHierarchy_) {
        o.activeInHierarchy_ = now;
        // Hooks may add components: walk by index.
        for (std::size_t i = 0; i < o.components_.size(); ++i) {
            // The component is held by a unique pointer, so this reference survives a hook that
            // makes the vector grow.
            Component& c = *o.components_[i];
            if (!o.activeInHierarchy_) {  // a hook may have switched it back
                if (c.live_) disableComponent(c);
                // Done for components that are not live as well: disabling a component does not
                // stop its routines, switching its object off does.
                if (auto* b = dynamic_cast<Behaviour*>(&c)) routines_.stopAll(b);
                continue;
            }
            // Runs once, at the first activation, even for a component that is disabled.
            if (!c.created_) {
                c.created_ = true;
                c.onCreate();
            }
            // Checked anew because onCreate may have disabled the component or switched the object
            // off.
            if (c.enabled_ && !c.live_ && o.activeInHierarchy_) enableComponent(c);
        }
    }
    auto children = o.transform().children();  // hooks may re-parent
    for (Transform* child : children)
        refreshActivity(child->object(), o.activeInHierarchy_);
}

// Also keeps rootOrder_ in step with the parent: an object that lost its parent joins at the end,
// one that gained a parent leaves.
void Engine::objectActivityChanged(GameObject& o) {
    GameObject* parent = o.parentObject();
    refreshActivity(o, parent ? parent->activeInHierarchy_ : true);
    if (!parent && o.inWorld_ &&
        std::find(rootOrder_.begin(), rootOrder_.end(), &o) == rootOrder_.end())
        rootOrder_.push_back(&o);
    if (parent) std::erase(rootOrder_, &o);
}

void Engine::componentAttached(GameObject& o, Component& c) {
    ++componentsEpoch_;
    if (auto* b = dynamic_cast<Behaviour*>(&c)) hooked_.add(*b);
    // On an inactive object creation waits for refreshActivity.
    if (!o.activeInHierarchy_) return;
    if (!c.created_) {
        c.created_ = true;
        c.onCreate();
    }
    if (c.enabled_ && !c.live_ && o.activeInHierarchy_) enableComponent(c);
}

void Engine::componentEnabledChanged(Component& c) {
    // Enabling on an inactive object does nothing yet; refreshActivity reads enabled_ when the
    // object comes on.
    if (c.enabled_ && c.object_->activeInHierarchy_ && !c.live_) {
        if (!c.created_) {
            c.created_ = true;
            c.onCreate();
        }
        enableComponent(c);
    } else if (!c.enabled_ && c.live_) {
        disableComponent(c);
    }
}

// Expects tag_ to hold the new tag already. The object goes to the end of that tag's list, behind
// those findWithTag meets first.
void Engine::tagChanged(GameObject& o, const std::string& oldTag) {
    auto& list = tagIndex_[oldTag];
    std::erase(list, &o);
    tagIndex_[o.tag_].push_back(&o);
}

void Engine::destroy(GameObject& o) {
    if (o.template_) {
        Log::error("The template \"" + o.path() +
                   "\" cannot be destroyed; destroy its clones instead.");
        return;
    }
    if (o.destroyRequested_) return;
    std::vector<GameObject*> tree;
    collectSubtree(o, tree);
    // The whole subtree is marked at once, so behaviourPhase skips it for the rest of the frame,
    // but only the top object is queued.
    for (GameObject* g : tree)
        g->destroyRequested_ = true;
    ++destroyRequests_;
    pendingDestroy_.push_back(&o);
}

void Engine::destroy(Component& c) {
    if (c.destroyRequested_ || c.object_->template_) return;
    c.destroyRequested_ = true;
    ++destroyRequests_;
    pendingComponentDestroy_.push_back(&c);
}

void Engine::destroy(GameObject& o, float delaySeconds) {
    // The object is not marked yet and runs on as usual until the scaled clock gets there. Of
    // several timers the earliest wins; the others find their Ref empty.
    timedDestroys_.emplace_back(&o, time_.time_ + std::max(0.0f, delaySeconds));
}

void Engine::keepAcrossLoads(GameObject& o) {
    if (o.parentObject()) {
        Log::warning("\"" + o.path() + "\" is kept across loads as a root object of its own.");
        // The destructor clears the mark from roots only, so the object must become one before it
        // is marked.
        o.transform().setParent(nullptr, true);
    }
    o.persistent_ = true;
}

// Lists parents before their children, which is also the order in which destroyNow calls the
// hooks.
void Engine::collectSubtree(GameObject& o, std::vector<GameObject*>& out) {
    out.push_back(&o);
    for (Transform* c : o.transform().children())
        collectSubtree(c->object(), out);
}

void Engine::destructionPhase() {
    for (auto it = timedDestroys_.begin(); it != timedDestroys_.end();) {
        // The target went some other way before its time.
        if (!it->first) {
            it = timedDestroys_.erase(it);
        } else if (it->second <= time_.time_ + 1e-9) {
            GameObject* o = it->first.get();
            it = timedDestroys_.erase(it);
            destroy(*o);
        } else {
            ++it;
        }
    }
    // Destroy hooks may destroy more; those go in the same frame, bounded as the first-frame hooks.
    for (int round = 0;
         round < kMaxHookRounds && (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty());
         ++round) {
        // Components go before objects, so one queued along with its object is already gone when
        // the object's own hooks run.
        auto comps = std::move(pendingComponentDestroy_);
        pendingComponentDestroy_.clear();
        for (auto& c : comps)
            if (Component* p = c.get()) destroyComponentNow(*p);
        auto objs = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        // If a child and then its parent were destroyed, both are queued: the child is freed and
        // detached first, and the parent's walk no longer meets it.
        for (auto& o : objs)
            if (GameObject* p = o.get()) destroyNow(*p);
    }
    if (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty())
        Log::warning("Destroy hooks went on destroying more for " + std::to_string(kMaxHookRounds) +
                     " rounds; the rest waits for the next frame (objects left: " +
                     std::to_string(pendingDestroy_.size()) + ", components left: " +
                     std::to_string(pendingComponentDestroy_.size()) + ").");
}

void Engine::destroyComponentNow(Component& c) {
    GameObject& o = *c.object_;
    if (c.live_) disableComponent(c);
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        routines_.stopAll(b);
        hooked_.remove(*b);
        // The queue holds plain pointers, which would dangle once the component is freed below.
        std::erase(firstFrameQueue_, b);
    }
    // A component whose object was never active had no onCreate and so gets no onDestroy.
    if (c.created_) c.onDestroy();
    std::erase_if(o.components_, [&](const auto& p) { return p.get() == &c; });
    ++componentsEpoch_;
}

void Engine::destroyNow(GameObject& o) {
    std::vector<GameObject*> tree;
    // Collected again, since children may have been added after destroy() marked the tree.
    collectSubtree(o, tree);
    ++destroyRequests_;
    for (GameObject* g : tree) {
        g->destroyRequested_ = true;
        bool wasActive = g->activeInHierarchy_;
        // Cleared before the hooks, so that enabling a component from one of them cannot bring it
        // back to life.
        g->activeInHierarchy_ = false;
        for (std::size_t i = 0; i < g->components_.size(); ++i) {
            Component& c = *g->components_[i];
            if (c.live_ && wasActive) disableComponent(c);
            if (auto* b = dynamic_cast<Behaviour*>(&c)) routines_.stopAll(b);
        }
    }
    // A pass of its own: all components of the tree are disabled before the first onDestroy, and
    // nothing is freed until the last.
    for (GameObject* g : tree)
        for (std::size_t i = 0; i < g->components_.size(); ++i)
            if (g->components_[i]->created_) g->components_[i]->onDestroy();
    freeObject(o);
}

void Engine::freeObject(GameObject& o) {
    // Walked afresh, because the destroy hooks may have changed the tree.
    std::vector<GameObject*> tree;
    collectSubtree(o, tree);
    if (Transform* p = o.transform().parent()) p->detachChild(&o.transform());
    std::erase(rootOrder_, &o);
    std::unordered_set<const void*> gone;
    for (GameObject* g : tree) {
        gone.insert(g);
        std::erase(tagIndex_[g->tag_], g);
        for (auto& c : g->components_)
            gone.insert(c.get());
    }
    // The set holds Component addresses, and a Behaviour pointer may differ from them, hence the
    // cast before the lookup.
    auto isGone = [&](Behaviour* b) { return gone.count(static_cast<Component*>(b)) > 0; };
    hooked_.removeIf(isGone);
    std::erase_if(firstFrameQueue_, isGone);
    // Frees the objects, so it must follow the clean-up of the lists that point at them.
    std::erase_if(objects_, [&](const auto& p) { return gone.count(p.get()) > 0; });
    ++componentsEpoch_;
}

// An object marked for destruction is still found until the end of the frame, as only its activity
// is checked.
GameObject* Engine::findWithTag(std::string_view tag) const {
    auto it = tagIndex_.find(std::string(tag));
    if (it == tagIndex_.end()) return nullptr;
    for (GameObject* o : it->second)
        if (o->activeInHierarchy_) return o;
    return nullptr;
}

std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    auto it = tagIndex_.find(std::string(tag));
    if (it == tagIndex_.end()) return out;
    out.reserve(it->second.size());
    for (GameObject* o : it->second)
        if (o->activeInHierarchy_) out.push_back(o);
    return out;
}

GameObject* Engine::find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) {
        auto slash = nameOrPath.find('/');
        // "Canvas/PausePanel/Title" splits into "Canvas", matched against the roots, and
        // "PausePanel/Title", looked up below the match.
        std::string_view first = nameOrPath.substr(0, slash), rest = nameOrPath.substr(slash + 1);
        for (GameObject* r : rootOrder_) {
            // Roots may share a name: when the path fails under one, the search goes on to the
            // next.
            if (r->name_ != first || !r->activeInHierarchy_) continue;
            if (Transform* t = r->transform().find(rest); t && t->object().activeInHierarchy_)
                return &t->object();
        }
        return nullptr;
    }
    // A plain name matches at any depth, and the oldest active object wins.
    for (auto& o : objects_)
        if (o->inWorld_ && o->activeInHierarchy_ && o->name_ == nameOrPath) return o.get();
    return nullptr;
}

std::vector<GameObject*> Engine::liveObjects() const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    // Inactive objects are included; templates and copies that have not entered the world are not.
    for (auto& o : objects_)
        if (o->inWorld_) out.push_back(o.get());
    return out;
}

// Returns a copy, so a caller may re-parent objects while walking it.
std::vector<GameObject*> Engine::roots() const {
    return rootOrder_;
}

}  // namespace nl
