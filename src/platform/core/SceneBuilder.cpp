/*
 * Turns the JSON of a scene or a template into objects, in two passes. The first makes the objects
 * with their poses and components and queues each component's JSON in pending_; the second,
 * loadFields, fills in the fields once the whole tree stands, so a reference can name an object
 * that comes later. The current file, object path and pushed field names form the position that
 * report puts before a message. Most mistakes are reported and the build goes on with the rest.
 * The queue holds pointers into the JSON, so the documents must outlive loadFields.
 */
#include "platform/core/SceneBuilder.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include "platform/core/ContentFiles.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/Log.h"
#include "platform/core/RenamedNames.h"
#include "platform/core/TypeRegistry.h"

namespace nl {

namespace {
// The object at a path of names whose first is one of the roots'.
SceneObject* fromRoots(const std::vector<SceneObject*>& roots, const std::string& path) {
    auto slash = path.find('/');
    std::string first = path.substr(0, slash);
    // For "Hud/Panel/Title" the root is "Hud" and the rest, "Panel/Title", is searched below it.
    // Roots may share a name, so one without that child does not end the search.
    for (SceneObject* r : roots) {
        if (r->name() != first) continue;
        if (slash == std::string::npos) return r;
        if (Transform* t = r->transform().find(path.substr(slash + 1))) return &t->object();
    }
    return nullptr;
}
}  // namespace

// The maker supplies each object that is not cloned from a template. The template flag makes
// buildObject refuse nested templates and lets findPath start below the root.
SceneBuilder::SceneBuilder(Engine& engine, std::string file, Maker make, bool buildingTemplate)
    : engine_(engine),
      file_(std::move(file)),
      make_(std::move(make)),
      template_(buildingTemplate) {}

// Counts the issue and logs it as file, object path, field path and message, such as "a.json:
// Hud/Title: name: expected a string". It does not stop the build; the caller decides what to
// skip.
void SceneBuilder::report(const std::string& message) {
    ++issues_;
    std::string field = fieldPath();
    Log::error(file_ + ": " + (objectPath_.empty() ? std::string("(file)") : objectPath_) +
               (field.empty() ? "" : ": " + field) + ": " + message);
}

bool SceneBuilder::isSceneTemplate(const nlohmann::json& document) {
    // Tests only that the key is there, so callers must still check that it holds a list.
    return document.is_object() && document.contains("objects");
}

// Accepts a bare list of objects or an object with "objects", "template" or both. The template's
// roots come first, then the overrides, then the scene's own objects, and the fields of all of
// them load at the end.
std::vector<SceneObject*> SceneBuilder::buildScene(const nlohmann::json& document) {
    const nlohmann::json* list = &document;
    if (document.is_object()) {
        auto it = document.find("objects");
        bool fromTemplate = document.contains("template");
        if (!fromTemplate && document.contains("overrides")) {
            push("overrides");
            report("\"overrides\" change what a template made; this scene names no template");
            pop();
        }
        if (fromTemplate && !buildSceneTemplate(document)) return {};
        if (it == document.end() && !fromTemplate) {
            report("a scene file needs an \"objects\" list");
            return {};
        }
        // Null means the scene names a template and adds no objects of its own, which is allowed.
        list = it == document.end() ? nullptr : &*it;
    }
    // A document that is neither a list nor an object, such as a bare number, ends here too.
    if (list && !list->is_array()) {
        // Building the template left the path of its last object here; cleared, the message speaks
        // of the file.
        objectPath_.clear();
        report("\"objects\" must be a list");
        return {};
    }
    if (list) buildRoots(*list);
    loadFields();
    return roots_;
}

void SceneBuilder::buildRoots(const nlohmann::json& list) {
    // An entry that cannot be built gives null and is left out, while the ones after it are still
    // built.
    for (auto& entry : list)
        if (SceneObject* o = buildObject(entry, nullptr, "")) roots_.push_back(o);
}

// The template's objects come first, built as its file says and reported under its name; then
// the scene's overrides.
bool SceneBuilder::buildSceneTemplate(const nlohmann::json& document) {
    // The key must exist, as operator[] on a const document does not add it; buildScene has
    // checked.
    const nlohmann::json& name = document["template"];
    objectPath_.clear();
    push("template");
    std::optional<nlohmann::json> doc;
    if (!name.is_string())
        report("expected the name of a scene template");
    else if (!(doc = ContentFiles::parse(ContentFiles::templatePath(name.get<std::string>()))))
        report("no template \"" + name.get<std::string>() + "\"");
    else if (!isSceneTemplate(*doc) || !(*doc)["objects"].is_array())
        report("the template \"" + name.get<std::string>() +
               "\" holds no \"objects\" list, so it cannot make a scene");
    else if (doc->contains("template"))
        report("the scene template \"" + name.get<std::string>() +
               "\" names a template of its own; scene templates do not nest");
    pop();
    // Repeats the conditions reported above, after the pop, so that the field path is unwound on
    // failure as well. Nothing has been built by then.
    if (!doc || !isSceneTemplate(*doc) || doc->contains("template") ||
        !(*doc)["objects"].is_array())
        return false;
    // Kept in a member because pending_ will point into it until loadFields runs; a local document
    // would be gone by then.
    sceneTemplate_ = std::move(*doc);
    // While the template's objects are built, file_ names the template, and each queued entry
    // copies that name. It is put back before the overrides, which are the scene's own text.
    std::string sceneFile =
        std::exchange(file_, ContentFiles::templatePath(name.get<std::string>()));
    buildRoots(sceneTemplate_["objects"]);
    file_ = std::move(sceneFile);
    if (auto o = document.find("overrides"); o != document.end()) applyOverrides(*o, nullptr, "");
    return true;
}

SceneObject* SceneBuilder::buildTemplate(const nlohmann::json& document) {
    SceneObject* root = buildObject(document, nullptr, "");
    // Must come before loadFields, since findPath looks for references among these roots.
    if (root) roots_.push_back(root);
    loadFields();
    return root;
}

// Makes one object and, by recursion, its children. The order matters: the object gets its name
// and parent, then its own fields and components, then children, and last the overrides, whose
// queued fields therefore load after the values they replace.
SceneObject* SceneBuilder::buildObject(const nlohmann::json& entry, SceneObject* parent,
                                       const std::string& parentPath, int depth) {
    // Stands in until the name is known, so that early messages read "Hud/(object)".
    objectPath_ = parentPath.empty() ? "(object)" : parentPath + "/(object)";
    // Bounds the recursion, so a very deep file ends in a message rather than an exhausted stack.
    if (depth > kMaxDepth) {
        report("objects nest deeper than " + std::to_string(kMaxDepth) +
               " levels; what lies below is left out");
        return nullptr;
    }
    if (!entry.is_object()) {
        report("an object entry must be a JSON object");
        return nullptr;
    }
    std::string name;
    if (auto n = entry.find("name"); n != entry.end()) {
        if (n->is_string()) {
            name = n->get<std::string>();
        } else {
            push("name");
            report("expected a string");
            pop();
        }
    }
    // Stays null when the template is refused or not found. A plain object is then made in its
    // place, so the entry's children and the paths that lead through it still work.
    SceneObject* object = nullptr;
    if (auto t = entry.find("template"); t != entry.end()) {
        if (template_) {
            push("template");
            report("templates cannot place other templates");
            pop();
        } else if (!t->is_string()) {
            push("template");
            report("expected a template name");
            pop();
        } else if (SceneObject* original = engine_.templateObject(t->get<std::string>())) {
            object = &engine_.cloneDetached(*original);
        } else {
            push("template");
            report("no template \"" + t->get<std::string>() + "\"");
            pop();
        }
        // A clone without a name in the entry keeps the template's name.
        if (object && name.empty()) name = object->name();
    }
    if (!object) object = &make_(name.empty() ? "Object" : name);
    object->setName(name.empty() ? object->name() : name);
    std::string path = parentPath.empty() ? object->name() : parentPath + "/" + object->name();
    objectPath_ = path;
    // Done before applyObjectFields, so the local pose from the file is set last.
    if (parent) object->transform().setParent(&parent->transform(), false);

    // The keys an entry may have. Anything else, such as a misspelt "postion", is reported instead
    // of being silently dropped, so a new key must be added here as well as where it is read.
    static const char* known[] = {"name",     "tag",       "active",   "position",
                                  "rotation", "scale",     "template", "components",
                                  "children", "overrides", "comment"};
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        bool ok = false;
        for (auto* k : known)
            ok = ok || it.key() == k;
        if (!ok) {
            push(it.key());
            report("unknown object field");
            pop();
        }
    }
    applyObjectFields(*object, entry);
    addComponents(*object, entry, path);
    if (auto children = entry.find("children"); children != entry.end()) {
        if (!children->is_array()) {
            objectPath_ = path;
            push("children");
            report("expected a list of objects");
            pop();
        } else {
            // Below the depth limit each sibling would fail alike, so the first refusal ends the
            // loop with one message. A child refused for another reason is only skipped.
            for (auto& c : *children)
                if (!buildObject(c, object, path, depth + 1) && depth + 1 > kMaxDepth) break;
        }
    }
    if (auto o = entry.find("overrides"); o != entry.end()) {
        // The children have moved objectPath_ on to their own paths, so it is set back to this
        // object.
        objectPath_ = path;
        if (entry.contains("template"))
            applyOverrides(*o, object, path);
        else
            report("\"overrides\" change what a template made; this object names no template");
    }
    return object;
}

// Shared by object entries and overrides. A key that is absent, or whose value fails to load,
// leaves the object as it was, which for a clone means the template's value.
void SceneBuilder::applyObjectFields(SceneObject& object, const nlohmann::json& entry) {
    if (auto tag = entry.find("tag"); tag != entry.end()) {
        std::string value;
        push("tag");
        if (FieldTraits<std::string>::load(*tag, value, *this)) object.setTag(value);
        pop();
    }
    if (auto active = entry.find("active"); active != entry.end()) {
        bool value = true;
        push("active");
        if (FieldTraits<bool>::load(*active, value, *this)) object.activeFlag_ = value;
        pop();
    }
    applyPose(object, entry);
}

// With a base, the paths start below that object; with a null base they start at the scene's
// roots. A path that finds nothing is reported and the remaining ones are still applied.
void SceneBuilder::applyOverrides(const nlohmann::json& overrides, SceneObject* base,
                                  const std::string& basePath) {
    if (!overrides.is_object()) {
        push("overrides");
        report("expected object paths, each with the fields it changes");
        pop();
        return;
    }
    for (auto& [path, fields] : overrides.items()) {
        SceneObject* target = nullptr;
        if (base) {
            if (Transform* t = base->transform().find(path)) target = &t->object();
        } else {
            target = fromRoots(roots_, path);
        }
        // For base "Room/Door" and path "Handle", a wrong path is reported at "Room/Door" under
        // "overrides.Handle", but faults in its fields are reported at "Room/Door/Handle".
        std::string where = basePath.empty() ? path : basePath + "/" + path;
        objectPath_ = basePath.empty() ? std::string("(file)") : basePath;
        push("overrides." + path);
        if (!target)
            report("no object \"" + path + "\" in the template");
        else if (!fields.is_object())
            report("expected the object's fields and components");
        pop();
        if (target && fields.is_object()) overrideObject(*target, fields, where);
    }
}

// The tag, active flag and pose change at once, while component fields join pending_ and load with
// all the others.
void SceneBuilder::overrideObject(SceneObject& object, const nlohmann::json& fields,
                                  const std::string& path) {
    // Must match what applyObjectFields reads. Any other key is taken for a component, so "name"
    // or "children" is reported by componentNamed.
    static const char* objectFields[] = {"tag", "active", "position", "rotation", "scale"};
    objectPath_ = path;
    applyObjectFields(object, fields);
    for (auto& item : fields.items()) {
        const std::string& key = item.key();
        auto& value = item.value();
        if (std::any_of(std::begin(objectFields), std::end(objectFields),
                        [&](const char* f) { return key == f; }))
            continue;
        push(key);
        // Null has already been reported in there, under the key just pushed.
        Component* c = componentNamed(object, key);
        if (c && !value.is_object())
            report("expected the component's fields");
        else if (c)
            pending_.push_back({c, &value, path, file_});
        pop();
    }
}

// "Type" or "Type[n]": the first or the n-th component of that type on the object.
Component* SceneBuilder::componentNamed(SceneObject& object, const std::string& key) {
    std::string type = key;
    std::size_t index = 0;
    // In "Light[2]" the bracket is at 5 of 8 characters, so the digits are the 8 - 5 - 2 = 1
    // character after it, "2".
    if (auto open = key.find('['); open != std::string::npos && key.back() == ']') {
        type = key.substr(0, open);
        std::string digits = key.substr(open + 1, key.size() - open - 2);
        // At most four plain digits, so stoi below can neither throw nor overflow.
        if (digits.empty() || digits.size() > 4 ||
            !std::all_of(digits.begin(), digits.end(),
                         [](char ch) { return ch >= '0' && ch <= '9'; })) {
            report("expected \"Type\" or \"Type[n]\"");
            return nullptr;
        }
        index = static_cast<std::size_t>(std::stoi(digits));
    }
    const TypeInfo* info = TypeRegistry::find(type);
    if (!info || !info->create) {
        report("neither an object field nor a component type" + RenamedNames::typeHint(type));
        return nullptr;
    }
    std::size_t seen = 0;
    // The index counts from 0 and seen rises only on a matching type, so "Light[1]" is the second
    // Light. When nothing is returned, seen holds the total for the message.
    for (auto& c : object.components())
        if (c->typeInfo() == info && seen++ == index) return c.get();
    report(seen == 0 ? "the object has no " + type
                     : "the object has " + std::to_string(seen) + " " + type + ", so no index " +
                           std::to_string(index));
    return nullptr;
}

// Each part is set only when its value loads, so a faulty one keeps the current pose. Used for new
// objects and for overrides alike.
void SceneBuilder::applyPose(SceneObject& object, const nlohmann::json& entry) {
    Transform& t = object.transform();
    if (auto p = entry.find("position"); p != entry.end()) {
        Vec3 v = t.localPosition();
        push("position");
        if (FieldTraits<Vec3>::load(*p, v, *this)) t.setLocalPosition(v);
        pop();
    }
    if (auto r = entry.find("rotation"); r != entry.end()) {
        push("rotation");
        double q[4] = {};
        // All four must be numbers before any is read; otherwise the value gets the general
        // message below.
        bool quaternion = r->is_array() && r->size() == 4 &&
                          std::all_of(r->begin(), r->end(), [](auto& v) { return v.is_number(); });
        if (r->is_number()) {
            if (fieldio::number(*r, q[0], *this))
                t.setLocalRotation(Quat::fromZ(static_cast<float>(q[0])));
        } else if (quaternion) {
            bool ok = true;
            for (int i = 0; i < 4; ++i)
                ok = ok && fieldio::number((*r)[static_cast<std::size_t>(i)], q[i], *this);
            // Compares the squared length, so the limit is a length of 0.000001. [0, 0, 0, 0]
            // describes no rotation and is refused.
            if (ok && q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3] < 1e-12)
                ok = fieldio::wrongType(*r, "a rotation (this quaternion has no length)", *this);
            if (ok)
                t.setLocalRotation(Quat{static_cast<float>(q[0]), static_cast<float>(q[1]),
                                        static_cast<float>(q[2]), static_cast<float>(q[3])});
        } else {
            report("expected degrees about z or a quaternion [x, y, z, w]");
        }
        pop();
    }
    if (auto s = entry.find("scale"); s != entry.end()) {
        push("scale");
        // A single number scales all axes: 2 becomes 2, 2, 2.
        if (s->is_number()) {
            double k = 1;
            if (fieldio::number(*s, k, *this)) {
                auto f = static_cast<float>(k);
                t.setLocalScale({f, f, f});
            }
        } else {
            Vec3 v{1, 1, 1};
            if (FieldTraits<Vec3>::load(*s, v, *this)) t.setLocalScale(v);
        }
        pop();
    }
}

// Matches the listed components with those the object already has, or attaches new ones. Their
// fields are only queued here, because a reference in them may name an object not built yet.
void SceneBuilder::addComponents(SceneObject& object, const nlohmann::json& entry,
                                 const std::string& path) {
    auto list = entry.find("components");
    if (list == entry.end()) return;
    objectPath_ = path;
    if (!list->is_array()) {
        push("components");
        report("expected a list of components");
        pop();
        return;
    }
    // A template's components of a type take the values of the entries of that type in order;
    // every other entry makes a component of its own.
    std::vector<Component*> inherited;
    // Copied before anything is attached, so an entry cannot take over a component made by an
    // earlier entry. With one inherited Light and two Light entries, the first changes it and the
    // second adds another.
    for (auto& c : object.components())
        inherited.push_back(c.get());
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& componentEntry = (*list)[i];
        push("components[" + std::to_string(i) + "]");
        // Stays empty for an entry that is no object or whose type is no string, and both get the
        // same message.
        std::string type;
        if (componentEntry.is_object())
            if (auto t = componentEntry.find("type"); t != componentEntry.end() && t->is_string())
                type = t->get<std::string>();
        const TypeInfo* info = type.empty() ? nullptr : TypeRegistry::find(type);
        if (!componentEntry.is_object() || type.empty()) {
            report("a component needs a \"type\"");
        } else if (!info || !info->create) {
            report("unknown component type \"" + type + "\"" + RenamedNames::typeHint(type));
        } else {
            Component* target = takeInherited(inherited, info);
            if (!target) target = &object.attach(info->make());
            // Not a field of the component type, so it is set here and loadFields passes over it.
            if (auto e = componentEntry.find("enabled");
                e != componentEntry.end() && e->is_boolean())
                target->enabled_ = e->get<bool>();
            pending_.push_back({target, &componentEntry, path, file_});
        }
        pop();
    }
}

Component* SceneBuilder::takeInherited(std::vector<Component*>& inherited, const TypeInfo* info) {
    // Swapping in null marks the component as taken, so the next entry of the same type gets the
    // next one.
    for (auto& c : inherited)
        if (c && c->typeInfo() == info) return std::exchange(c, nullptr);
    return nullptr;
}

// The second pass, in queue order. When a template's entry and an override set the same field, the
// override was queued later and wins.
void SceneBuilder::loadFields() {
    std::string ownFile = file_;
    for (auto& p : pending_) {
        objectPath_ = p.objectPath;
        // Each entry reports under the file it was written in, which may be the scene or its
        // template; the builder's own name is put back at the end.
        file_ = p.file;
        const TypeInfo& info = *p.component->typeInfo();
        for (auto it = p.entry->begin(); it != p.entry->end(); ++it) {
            if (it.key() == "type" || it.key() == "enabled" || it.key() == "comment") continue;
            push(info.name + "." + it.key());
            // A key the type does not know is reported, with its new name if it was renamed,
            // unless the type lists it as ignored.
            if (const FieldInfo* f = info.field(it.key()))
                f->load(static_cast<Component*>(p.component), it.value(), *this);
            else if (!info.ignores(it.key()))
                report("unknown field of " + info.name + RenamedNames::fieldHint(info, it.key()));
            pop();
        }
    }
    file_ = std::move(ownFile);
    // The pointers into the JSON must not be kept, as the documents may go away after the build.
    pending_.clear();
}

// Looks among the persistent roots, then the roots built here, then below a template's single
// root. The first match wins, and null means none was found.
SceneObject* SceneBuilder::findPath(const std::string& path) const {
    auto slash = path.find('/');
    std::string first = path.substr(0, slash);
    // Empty for a path of one name, which means the root itself.
    std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
    // A scene's own copy of an object kept from an earlier scene (the game manager, the sound
    // table) steps aside when it is created: what the scene says of it means the one that stays.
    if (!template_)
        for (SceneObject* r : engine_.roots()) {
            // A persistent root that lacks the rest of the path does not end the search; the
            // scene's own objects are tried next.
            if (!r->isPersistent() || r->isDestroyed() || r->name() != first) continue;
            if (rest.empty()) return r;
            if (Transform* t = r->transform().find(rest)) return &t->object();
        }
    for (SceneObject* r : roots_) {
        if (r->name() != first) continue;
        if (rest.empty()) return r;
        if (Transform* t = r->transform().find(rest)) return &t->object();
    }
    // In a template whose root is "Door", both "Door/Handle" and "Handle" reach the same child,
    // and "." is the root.
    if (template_ && roots_.size() == 1) {  // inside a template, paths may start below its root
        if (path.empty() || path == ".") return roots_.front();
        if (Transform* t = roots_.front()->transform().find(path)) return &t->object();
    }
    return nullptr;
}

// Turns a reference in the JSON into an object. On failure it reports the reason itself and
// returns null, so callers need no message of their own.
SceneObject* SceneBuilder::resolveObject(const nlohmann::json& value) {
    if (value.is_string()) {
        if (SceneObject* o = findPath(value.get<std::string>())) return o;
        report("reference \"" + value.get<std::string>() + "\" matches no object in the file");
        return nullptr;
    }
    if (value.is_object() && value.contains("template") && value["template"].is_string()) {
        std::string name = value["template"].get<std::string>();
        // Gives the template's original object and not a clone, so changing it would change what
        // later clones are made from.
        if (SceneObject* t = engine_.templateObject(name)) return t;
        report("no template \"" + name + "\"");
        return nullptr;
    }
    report(
        "expected a reference: an object path, {\"path\": path, \"index\": n} or {\"template\": "
        "name}");
    return nullptr;
}

}  // namespace nl
