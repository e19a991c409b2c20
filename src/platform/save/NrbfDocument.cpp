/*
 * Holds the tables behind a parsed or built object graph and answers questions about it. The add
 * functions append to a table and return the new entry's position, which is the only way one
 * object names another. Lookups check that position and give null when it is out of range, so the
 * typed views can chain from a value to its index, its object and finally its kind. The checked
 * views at the end build on those and turn a null or a missing member into a message for the
 * caller.
 */
#include "platform/save/NrbfDocument.h"

#include <utility>

#include "platform/save/NrbfTypeName.h"

namespace nl {

std::size_t NrbfDocument::addClassInfo(ClassInfo info) {
    classInfos_.push_back(std::move(info));
    return classInfos_.size() - 1;
}

// Appending may reallocate the table, so a pointer obtained earlier from object() or a typed view
// must not be used after this call. The index stays good, because nothing here removes or reorders
// entries.
std::size_t NrbfDocument::addObject(Object object) {
    objects_.push_back(std::move(object));
    return objects_.size() - 1;
}

// Each call makes a new object, even for a text that was added before. To share one string between
// members, keep the returned value and use it again.
NrbfValue NrbfDocument::addString(std::string text) {
    return NrbfValue::objectAt(addObject(StringObject{std::move(text)}));
}

std::size_t NrbfDocument::addDecimalText(std::string text) {
    decimalTexts_.push_back(std::move(text));
    return decimalTexts_.size() - 1;
}

// Each call also adds a ClassInfo, so two calls with the same name and members give two separate
// classes. Instances meant to share metadata have to be added through addClassInfo and addObject
// instead.
std::size_t NrbfDocument::addClass(std::string name, std::string libraryName,
                                   std::vector<Member> members, bool valueType) {
    ClassInfo info{std::move(name), std::move(libraryName), {}, {}};
    // The 0 is a placeholder, replaced below once the metadata has been stored and its index is
    // known.
    ClassObject object{0, {}, valueType};
    for (auto& m : members) {
        info.memberNames.push_back(std::move(m.name));
        info.memberTypes.push_back(std::move(m.type));
        object.values.push_back(m.value);
    }
    object.classInfo = addClassInfo(std::move(info));
    return addObject(std::move(object));
}

const NrbfDocument::ClassInfo* NrbfDocument::classInfo(std::size_t index) const {
    return index < classInfos_.size() ? &classInfos_[index] : nullptr;
}

const NrbfDocument::Object* NrbfDocument::object(std::size_t index) const {
    return index < objects_.size() ? &objects_[index] : nullptr;
}

NrbfDocument::Object* NrbfDocument::object(std::size_t index) {
    return index < objects_.size() ? &objects_[index] : nullptr;
}

const std::string* NrbfDocument::decimalText(std::size_t index) const {
    return index < decimalTexts_.size() ? &decimalTexts_[index] : nullptr;
}

namespace {
// Null comes back in three cases: the value is not an object reference, its index is out of range,
// or the object is of another kind.
template <class T>
const T* objectAs(const NrbfDocument& doc, const NrbfValue& value) {
    auto index = value.objectIndex();
    if (!index) return nullptr;
    const auto* o = doc.object(*index);
    return o ? std::get_if<T>(o) : nullptr;
}
}  // namespace

const NrbfDocument::ClassObject* NrbfDocument::classObject(const NrbfValue& value) const {
    return objectAs<ClassObject>(*this, value);
}

const NrbfDocument::StringObject* NrbfDocument::stringObject(const NrbfValue& value) const {
    return objectAs<StringObject>(*this, value);
}

const NrbfDocument::ArrayObject* NrbfDocument::arrayObject(const NrbfValue& value) const {
    return objectAs<ArrayObject>(*this, value);
}

// The root index starts at 0, so without setRoot this looks at the first object added. It gives
// null for an empty document and for a root that is a string or an array.
const NrbfDocument::ClassObject* NrbfDocument::rootClass() const {
    return classObject(NrbfValue::objectAt(root_));
}

std::string_view NrbfDocument::className(const ClassObject& object) const {
    const auto* info = classInfo(object.classInfo);
    return info ? std::string_view(info->name) : std::string_view();
}

std::optional<NrbfValue> NrbfDocument::member(const ClassObject& object,
                                              std::string_view name) const {
    const auto* info = classInfo(object.classInfo);
    if (!info) return std::nullopt;
    // Names and values are matched by position, and the shorter list sets the limit: with three
    // names and two values, the third member counts as absent. If a name occurs twice, the first
    // one wins.
    for (std::size_t i = 0; i < info->memberNames.size() && i < object.values.size(); ++i)
        if (info->memberNames[i] == name) return object.values[i];
    return std::nullopt;
}

std::string NrbfDocument::describe(const NrbfValue& value) const {
    switch (value.kind) {
        case NrbfValue::Kind::Null:
            return "a null";
        case NrbfValue::Kind::Primitive:
            return "a primitive value";
        case NrbfValue::Kind::Object:
            break;
    }
    // These views also return null for an index past the table, so a dangling reference falls
    // through to the last line.
    if (const auto* c = classObject(value)) return "class " + std::string(className(*c));
    if (stringObject(value)) return "a string";
    if (arrayObject(value)) return "an array";
    return "a missing object";
}

SaveResult<const NrbfDocument::ClassObject*> NrbfDocument::expectClass(
    const NrbfValue& value, std::string_view expectedName) const {
    using R = SaveResult<const ClassObject*>;
    const auto* c = classObject(value);
    if (c && NrbfTypeName::same(className(*c), expectedName)) return R::success(c);
    return R::failure("expected class " + std::string(expectedName) + ", found " + describe(value));
}

namespace {
// Keeps two failures apart: the class has no such member, or the member is there but `get`
// returned an empty optional for its value. The lambdas below supply the accessor for each type,
// and `typeName` is used just for the message.
template <class T, class Get>
SaveResult<T> typedMember(const NrbfDocument& doc, const NrbfDocument::ClassObject& object,
                          std::string_view name, const char* typeName, Get get) {
    auto v = doc.member(object, name);
    if (!v) {
        return SaveResult<T>::failure("class " + std::string(doc.className(object)) +
                                      " has no member " + std::string(name));
    }
    auto typed = get(*v);
    if (!typed) {
        return SaveResult<T>::failure("member " + std::string(name) + " of class " +
                                      std::string(doc.className(object)) + " is not " + typeName);
    }
    return SaveResult<T>::success(*typed);
}
}  // namespace

SaveResult<bool> NrbfDocument::booleanMember(const ClassObject& object,
                                             std::string_view name) const {
    return typedMember<bool>(*this, object, name, "a Boolean",
                             [](const NrbfValue& v) { return v.asBoolean(); });
}

SaveResult<std::int32_t> NrbfDocument::int32Member(const ClassObject& object,
                                                   std::string_view name) const {
    return typedMember<std::int32_t>(*this, object, name, "an Int32",
                                     [](const NrbfValue& v) { return v.asInt32(); });
}

SaveResult<float> NrbfDocument::singleMember(const ClassObject& object,
                                             std::string_view name) const {
    return typedMember<float>(*this, object, name, "a Single",
                              [](const NrbfValue& v) { return v.asSingle(); });
}

}  // namespace nl
