// The object half of the engine: creation, cloning, activation, destruction and searches.
#include <algorithm>
#include <unordered_set>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TemplateStore.h"
#include "platform/core/TypeRegistry.h"

namespace nl {

// Searches pass over the object until bringIntoWorld marks it. Each object has its own allocation,
// so the returned reference stays valid when the vector grows.
SceneObject& Engine::newObject(std::string name) {
    objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
    return *objects_.back();
}

SceneObject& Engine::createObject(std::string name, SceneObject* parent) {
    SceneObject& o = newObject(std::move(name));
    if (parent) o.transform().setParent(&parent->transform(), false);
    bringIntoWorld(o);
    return o;
}

// Copies the shape only: objects, transforms and fresh components, with originals and copies
// paired in the map. Field values wait for cloneDetached, and the persistent and template marks
// are not carried over, so a template's clone can become active.
SceneObject& Engine::cloneTree(SceneObject& original, CloneMap& map) {
    SceneObject& n = newObject(original.name_);
    n.tag_ = original.tag_;
    n.activeFlag_ = original.activeFlag_;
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
            continue;
        }
        auto copy = info->make();
        copy->enabled_ = c->enabled_;
        map.add(c.get(), &n.attach(std::move(copy)));
    }
    for (Transform* child : original.transform().children()) {
        SceneObject& cc = cloneTree(child->object(), map);
        cc.transform().setParent(&t, false);
    }
    return n;
}

SceneObject& Engine::cloneDetached(SceneObject& original) {
    CloneMap map;
    SceneObject& root = cloneTree(original, map);
    // Runs only when the whole tree is in the map, so that a field copied early can still be
    // matched with an object cloned late. Pairs of objects fail the cast and are skipped.
    for (auto& [from, to] : map.pairs()) {
        auto* src = dynamic_cast<const Component*>(from);
        auto* dst = dynamic_cast<Component*>(to);
        if (!src || !dst) continue;
        for (auto& f : dst->typeInfo()->fields)
            f.copy(static_cast<Component*>(dst), static_cast<const Component*>(src), map);
    }
    return root;
}

SceneObject& Engine::clone(SceneObject& original, std::optional<Vec3> position,
                           std::optional<Quat> rotation, SceneObject* parent) {
    SceneObject& c = cloneDetached(original);
    if (parent) c.transform().setParent(&parent->transform(), false);
    // Placed after the parent is set and before the object enters the world, so onCreate already
    // sees the requested position and rotation.
    if (position) c.transform().setPosition(*position);
    if (rotation) c.transform().setRotation(*rotation);
    bringIntoWorld(c);
    return c;
}

SceneObject* Engine::templateObject(const std::string& name) {
    return templates_->get(name);
}

SceneObject* Engine::cloneTemplate(const std::string& name, std::optional<Vec3> position,
                                   std::optional<Quat> rotation, SceneObject* parent) {
    SceneObject* t = templates_->get(name);
    return t ? &clone(*t, position, rotation, parent) : nullptr;
}

// Registers the whole subtree without running a hook. bringIntoWorld calls refreshActivity only
// afterwards, so the first onCreate already finds the new objects in liveObjects.
void Engine::enterWorld(SceneObject& o) {
    o.inWorld_ = true;
    tagIndex_[o.tag_].push_back(&o);
    for (auto& c : o.components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) hooked_.add(*b);
    for (Transform* child : o.transform().children())
        enterWorld(child->object());
}

void Engine::bringIntoWorld(SceneObject& root) {
    if (root.inWorld_) return;
    enterWorld(root);
    SceneObject* parent = root.parentObject();
    if (!parent) rootOrder_.push_back(&root);
    refreshActivity(root, parent ? parent->activeInScene_ : true);
}

void Engine::enableComponent(Component& c) {
    // Set before onEnable: if the hook disables its own component, componentEnabledChanged finds
    // it live and runs onDisable in turn.
    c.live_ = true;
    c.onEnable();
    auto* b = dynamic_cast<Behaviour*>(&c);
    if (b && !b->started_ && !b->queuedForFirstFrame_) {
        b->queuedForFirstFrame_ = true;
        firstFrameQueue_.push_back(b);
    }
}

void Engine::disableComponent(Component& c) {
    // Cleared first, so a change made inside onDisable does not run the hook a second time.
    c.live_ = false;
    c.onDisable();
}

// Works out whether an object is active and passes the result down: under an active parent, an
// object whose own flag is off gets false, and so do its children. Hooks run only where the result
// changed, each component getting onCreate before onEnable, but children are visited either way.
void Engine::refreshActivity(SceneObject& o, bool parentActive) {
    bool now = parentActive && o.activeFlag_ && o.inWorld_ && !o.template_;
    if (now != o.activeInScene_) {
        o.activeInScene_ = now;
        // Hooks may add components: walk by index.
        for (std::size_t i = 0; i < o.components_.size(); ++i) {
            Component& c = *o.components_[i];
            if (!o.activeInScene_) {  // a hook may have switched it back
                if (c.live_) disableComponent(c);
                // Routines are stopped when the object goes inactive; disabling just the component
                // through componentEnabledChanged does not do this.
                if (auto* b = dynamic_cast<Behaviour*>(&c)) routines_.stopAll(b);
                continue;
            }
            // onCreate runs once, at the first activation, even for a disabled component.
            if (!c.created_) {
                c.created_ = true;
                c.onCreate();
            }
            // Checked afresh, because onCreate may have disabled the component, enabled it already
            // or switched the object off.
            if (c.enabled_ && !c.live_ && o.activeInScene_) enableComponent(c);
        }
    }
    auto children = o.transform().children();  // hooks may re-parent
    for (Transform* child : children)
        refreshActivity(child->object(), o.activeInScene_);
}

// Serves a change of parent as well as of the active flag: an object in the world without a parent
// is added to the end of rootOrder_ if it is not there, and one with a parent is taken out.
void Engine::objectActivityChanged(SceneObject& o) {
    SceneObject* parent = o.parentObject();
    refreshActivity(o, parent ? parent->activeInScene_ : true);
    if (!parent && o.inWorld_ &&
        std::find(rootOrder_.begin(), rootOrder_.end(), &o) == rootOrder_.end())
        rootOrder_.push_back(&o);
    if (parent) std::erase(rootOrder_, &o);
}

void Engine::componentAttached(SceneObject& o, Component& c) {
    ++componentsEpoch_;
    if (auto* b = dynamic_cast<Behaviour*>(&c)) hooked_.add(*b);
    if (!o.activeInScene_) return;
    if (!c.created_) {
        c.created_ = true;
        c.onCreate();
    }
    if (c.enabled_ && !c.live_ && o.activeInScene_) enableComponent(c);
}

void Engine::componentEnabledChanged(Component& c) {
    if (c.enabled_ && c.object_->activeInScene_ && !c.live_) {
        if (!c.created_) {
            c.created_ = true;
            c.onCreate();
        }
        enableComponent(c);
    } else if (!c.enabled_ && c.live_) {
        disableComponent(c);
    }
}

void Engine::tagChanged(SceneObject& o, const std::string& oldTag) {
    auto& list = tagIndex_[oldTag];
    std::erase(list, &o);
    tagIndex_[o.tag_].push_back(&o);
}

// Marks the whole subtree at once, so behaviourPhase skips it for the rest of the frame, while the
// memory stays until destructionPhase. Only the top object is queued, as its children go with it.
void Engine::destroy(SceneObject& o) {
    if (o.template_) {
        Log::error("The template \"" + o.path() +
                   "\" cannot be destroyed; destroy its clones instead.");
        return;
    }
    if (o.destroyRequested_) return;
    std::vector<SceneObject*> tree;
    collectSubtree(o, tree);
    for (SceneObject* g : tree)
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

// Marks nothing yet, so the object goes on running until it is due. Asked at time 10 with a delay
// of 0.5, it survives a frame at time 10.4 and goes in the one that reaches 10.5.
void Engine::destroy(SceneObject& o, float delaySeconds) {
    timedDestroys_.emplace_back(&o, time_.time_ + std::max(0.0f, delaySeconds));
}

void Engine::keepAcrossLoads(SceneObject& o) {
    if (o.parentObject()) {
        Log::warning("\"" + o.path() + "\" is kept across loads as a root object of its own.");
        o.transform().setParent(nullptr, true);
    }
    o.persistent_ = true;
}

void Engine::collectSubtree(SceneObject& o, std::vector<SceneObject*>& out) {
    out.push_back(&o);
    for (Transform* c : o.transform().children())
        collectSubtree(c->object(), out);
}

void Engine::destructionPhase() {
    for (auto it = timedDestroys_.begin(); it != timedDestroys_.end();) {
        if (!it->first) {
            it = timedDestroys_.erase(it);
        } else if (it->second <= time_.time_ + 1e-9) {
            // Read before the erase, which invalidates the entry. destroy only queues the object,
            // and the rounds below take it in this same frame.
            SceneObject* o = it->first.get();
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
        // Moved out so that hooks add to an empty list, taken up in the next round. An entry that
        // went down with an earlier one reads as null and is passed over.
        auto comps = std::move(pendingComponentDestroy_);
        pendingComponentDestroy_.clear();
        for (auto& c : comps)
            if (Component* p = c.get()) destroyComponentNow(*p);
        auto objs = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& o : objs)
            if (SceneObject* p = o.get()) destroyNow(*p);
    }
    if (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty())
        Log::warning("Destroy hooks went on destroying more for " + std::to_string(kMaxHookRounds) +
                     " rounds; the rest waits for the next frame (objects left: " +
                     std::to_string(pendingDestroy_.size()) + ", components left: " +
                     std::to_string(pendingComponentDestroy_.size()) + ").");
}

// Takes the component off the hook lists and the first-frame queue before it is freed; after the
// erase c must not be used. onDestroy runs only if onCreate did.
void Engine::destroyComponentNow(Component& c) {
    SceneObject& o = *c.object_;
    if (c.live_) disableComponent(c);
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        routines_.stopAll(b);
        hooked_.remove(*b);
        std::erase(firstFrameQueue_, b);
    }
    if (c.created_) c.onDestroy();
    std::erase_if(o.components_, [&](const auto& p) { return p.get() == &c; });
    ++componentsEpoch_;
}

// Goes over the subtree in separate passes: live components are disabled, then onDestroy runs, and
// only then is memory freed. An onDestroy hook can thus still reach the rest of the subtree.
void Engine::destroyNow(SceneObject& o) {
    std::vector<SceneObject*> tree;
    collectSubtree(o, tree);
    ++destroyRequests_;
    for (SceneObject* g : tree) {
        g->destroyRequested_ = true;
        bool wasActive = g->activeInScene_;
        g->activeInScene_ = false;
        for (std::size_t i = 0; i < g->components_.size(); ++i) {
            Component& c = *g->components_[i];
            if (c.live_ && wasActive) disableComponent(c);
            if (auto* b = dynamic_cast<Behaviour*>(&c)) routines_.stopAll(b);
        }
    }
    for (SceneObject* g : tree)
        for (std::size_t i = 0; i < g->components_.size(); ++i)
            if (g->components_[i]->created_) g->components_[i]->onDestroy();
    freeObject(o);
}

void Engine::freeObject(SceneObject& o) {
    // Collected again, since the hooks just run may have moved children in or out.
    std::vector<SceneObject*> tree;
    collectSubtree(o, tree);
    if (Transform* p = o.transform().parent()) p->detachChild(&o.transform());
    std::erase(rootOrder_, &o);
    std::unordered_set<const void*> gone;
    for (SceneObject* g : tree) {
        gone.insert(g);
        std::erase(tagIndex_[g->tag_], g);
        for (auto& c : g->components_)
            gone.insert(c.get());
    }
    // The set holds Component addresses, so the behaviour is converted to that base before
    // comparing; the address of another base could differ.
    auto isGone = [&](Behaviour* b) { return gone.count(static_cast<Component*>(b)) > 0; };
    hooked_.removeIf(isGone);
    std::erase_if(firstFrameQueue_, isGone);
    std::erase_if(objects_, [&](const auto& p) { return gone.count(p.get()) > 0; });
    ++componentsEpoch_;
}

SceneObject* Engine::findWithTag(std::string_view tag) const {
    auto it = tagIndex_.find(std::string(tag));
    if (it == tagIndex_.end()) return nullptr;
    for (SceneObject* o : it->second)
        if (o->activeInScene_) return o;
    return nullptr;
}

std::vector<SceneObject*> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    auto it = tagIndex_.find(std::string(tag));
    if (it == tagIndex_.end()) return out;
    out.reserve(it->second.size());
    for (SceneObject* o : it->second)
        if (o->activeInScene_) out.push_back(o);
    return out;
}

// A path is split at its first slash: "A/B/C" looks for the root A and hands "B/C" to its
// transform. If that fails, the next root of the same name is tried. A plain name matches at any
// depth, the earliest created active object first.
SceneObject* Engine::find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) {
        auto slash = nameOrPath.find('/');
        std::string_view first = nameOrPath.substr(0, slash), rest = nameOrPath.substr(slash + 1);
        for (SceneObject* r : rootOrder_) {
            if (r->name_ != first || !r->activeInScene_) continue;
            if (Transform* t = r->transform().find(rest); t && t->object().activeInScene_)
                return &t->object();
        }
        return nullptr;
    }
    for (auto& o : objects_)
        if (o->inWorld_ && o->activeInScene_ && o->name_ == nameOrPath) return o.get();
    return nullptr;
}

// Returns copied pointers, so a caller may create objects while walking them. Creation order holds
// because objects are appended and erasing keeps the order of the rest.
std::vector<SceneObject*> Engine::liveObjects() const {
    std::vector<SceneObject*> out;
    out.reserve(objects_.size());
    for (auto& o : objects_)
        if (o->inWorld_) out.push_back(o.get());
    return out;
}

std::vector<SceneObject*> Engine::roots() const {
    return rootOrder_;
}

}  // namespace nl
