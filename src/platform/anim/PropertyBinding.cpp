/*
 * Finds the place on an object tree that an animation curve drives, and writes keyed values there.
 * write skips a repeated value, calls resolve when it holds no live target, then sets the active
 * flag, the transform or a component's field. A field is first offered the raw floats; if that
 * does not fit, its value goes out as JSON, through shaped and back in through the field's loader.
 * problem runs the same lookup with a trial of the first key and writes nothing. The lookup and
 * the last value are kept between calls, so a binding must stay with one curve.
 */
#include "platform/anim/PropertyBinding.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/core/Component.h"
#include "platform/core/FieldContext.h"
#include "platform/core/FloatParts.h"
#include "platform/core/Log.h"
#include "platform/core/RenamedNames.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/TypeRegistry.h"

namespace nl {

namespace {

// Collects what a field's loader says about a value the animator gives it.
class BindingContext : public FieldContext {
public:
    SceneObject* resolveObject(const nlohmann::json&) override { return nullptr; }
    void report(const std::string& message) override {
        // Only the first message is kept; later ones from the same load are dropped.
        if (problem.empty()) problem = message;
    }
    std::string problem;
};

// Colour and vector letters share their positions, so "g" and "y" both mean element 1. Other
// letters give -1, which resolve turns into an error.
int channelOf(char c) {
    switch (c) {
        case 'r':
        case 'x':
            return 0;
        case 'g':
        case 'y':
            return 1;
        case 'b':
        case 'z':
            return 2;
        case 'a':
        case 'w':
            return 3;
        default:
            return -1;
    }
}

// The field's new value in the shape of its current one; null (with the reason) if the keys do
// not fit it.
nlohmann::json shaped(const nlohmann::json& current, const AnimValue& v, int channel,
                      std::string* why) {
    // The null value marks failure. No successful path below yields null, so writeField can test
    // for it.
    auto fail = [&](const char* text) {
        if (why) *why = text;
        return nlohmann::json();
    };
    // Works on a copy of the current value, so the other elements survive: channel 1 keyed with
    // 0.2 turns [1, 0.5, 0, 1] into [1, 0.2, 0, 1].
    if (channel >= 0) {
        if (!current.is_array() || static_cast<int>(current.size()) <= channel)
            return fail("the field has no such channel");
        if (v.isText || v.width != 1) return fail("a channel is keyed with single numbers");
        nlohmann::json next = current;
        next[static_cast<std::size_t>(channel)] = v.numbers[0];
        return next;
    }
    if (current.is_string()) return v.isText ? nlohmann::json(v.text) : fail("the field is a text");
    if (v.isText) return fail("the field is not a text");
    if (current.is_boolean())
        return v.width == 1 ? nlohmann::json(v.numbers[0] > 0.5f) : fail("the field is a flag");
    // Must come before the is_number test, which is true for integers as well. Here the key is
    // rounded, so 2.6 writes 3; there it would stay a fraction.
    if (current.is_number_integer())
        return v.width == 1 ? nlohmann::json(std::lround(v.numbers[0]))
                            : fail("the field is a number");
    if (current.is_number())
        return v.width == 1 ? nlohmann::json(v.numbers[0]) : fail("the field is a number");
    // Fewer numbers than elements are allowed and the rest keep their values: three numbers on [1,
    // 1, 1, 0.5] leave the 0.5.
    if (current.is_array() && v.width <= static_cast<int>(current.size())) {
        nlohmann::json next = current;
        for (int i = 0; i < v.width; ++i)
            next[static_cast<std::size_t>(i)] = v.numbers[static_cast<std::size_t>(i)];
        return next;
    }
    return fail("the field cannot be animated with these keys");
}

}  // namespace

bool PropertyBinding::resolve(SceneObject& root, const AnimationCurve& curve, std::string* why) {
    auto fail = [&](std::string text) {
        if (why) *why = std::move(text);
        return false;
    };
    Transform* t = curve.path.empty() ? &root.transform() : root.transform().find(curve.path);
    if (!t) return fail("there is no child \"" + curve.path + "\"");
    target_ = &t->object();
    if (curve.target == AnimationCurve::Target::Transform) readTransformField(curve.field);
    // Active and transform curves need only the object; what follows finds a component and its
    // field.
    if (curve.target != AnimationCurve::Target::Field) return true;
    const TypeInfo* info = TypeRegistry::find(curve.component);
    if (!info)
        return fail("there is no component type \"" + curve.component + "\"" +
                    RenamedNames::typeHint(curve.component));
    component_.reset();
    std::vector<Component*> all;
    for (auto& c : t->object().components())
        if (c->typeInfo() == info && !c->isDestroyed()) all.push_back(c.get());
    if (all.empty()) return fail("\"" + t->object().path() + "\" has no " + curve.component);
    // A negative index means none was given and takes the first match.
    auto at = static_cast<std::size_t>(std::max(curve.index, 0));
    if (at >= all.size())
        return fail("\"" + t->object().path() + "\" has no " + curve.component + " at index " +
                    std::to_string(curve.index));
    component_ = all[at];
    // Remembers an ambiguous choice: three matches and no index give 3, while a single match or a
    // given index gives 0. problem reports it, but write carries on with the first match.
    several_ = curve.index < 0 && all.size() > 1 ? all.size() : 0;
    std::string base = curve.field;
    channel_ = -1;
    // Splits at the first dot: "color.a" becomes field "color" and channel 3. With a second dot
    // the channel text is longer than one letter and is refused.
    if (auto dot = base.find('.'); dot != std::string::npos) {
        std::string channel = base.substr(dot + 1);
        channel_ = channel.size() == 1 ? channelOf(channel[0]) : -1;
        if (channel_ < 0) return fail("\"" + channel + "\" is no channel (r, g, b, a or x, y, z)");
        base = base.substr(0, dot);
    }
    field_ = info->field(base);
    if (!field_)
        return fail(curve.component + " has no field \"" + base + "\"" +
                    RenamedNames::fieldHint(*info, base));
    return true;
}

std::string PropertyBinding::problem(SceneObject& root, const AnimationCurve& curve) {
    // A throwaway binding does the lookup, so the check leaves no trace in the bindings that
    // write.
    PropertyBinding b;
    std::string why;
    if (!b.resolve(root, curve, &why)) return why;
    if (b.several_)
        return "\"" + b.target_->path() + "\" holds " + std::to_string(b.several_) + " " +
               curve.component + " components: name one with \"index\"";
    if (curve.target != AnimationCurve::Target::Field || curve.keys.empty()) return {};
    // The shaped value is discarded; only the reason matters, and it stays empty when the key
    // fits. Later keys are not tried.
    shaped(b.field_->dump(static_cast<const Component*>(b.component_.get())), curve.keys[0].value,
           b.channel_, &why);
    return why;
}

void PropertyBinding::write(SceneObject& root, const AnimationCurve& curve, const AnimValue& value,
                            bool force) {
    // A repeat is skipped only while the object is there, since one found in its place has yet to
    // receive the value.
    if (!force && hasLast_ && last_ == value && target_) return;
    // component_ is set for field curves alone, so its absence says nothing about the other
    // targets.
    bool lost = !target_ || (curve.target == AnimationCurve::Target::Field && !component_);
    std::string why;
    if (lost && !resolve(root, curve, &why)) {
        if (!warned_)
            Log::warning("Animation of \"" + root.path() + "\": " + curve.component + "." +
                         curve.field + " of \"" + curve.path + "\" is not animated: " + why + ".");
        // One flag serves both warnings and is not cleared here, so a binding speaks up once,
        // whether the lookup or the write failed.
        warned_ = true;
        return;
    }
    // Stored before the write, so a value the field refuses also counts as the last one and is not
    // tried again until it changes or is forced.
    last_ = value;
    hasLast_ = true;
    SceneObject& target = *target_;
    switch (curve.target) {
        case AnimationCurve::Target::Active:
            target.setActive(value.numbers[0] > 0.5f);
            break;
        case AnimationCurve::Target::Transform:
            writeTransform(target, value);
            break;
        case AnimationCurve::Target::Field:
            if (!writeField(value, &why) && !warned_) {
                warned_ = true;
                Log::warning("Animation of \"" + root.path() + "\": " + curve.component + "." +
                             curve.field + " of \"" + curve.path + "\": " + why + ".");
            }
            break;
    }
}

// Read once when the target is found: the field's name is the same for every write.
void PropertyBinding::readTransformField(const std::string& field) {
    turns_ = field == "rotation" || field == "rotation.z";
    // The prefix covers "position" and "position.x". A field that is neither this nor a rotation
    // is written as the scale.
    moves_ = field.rfind("position", 0) == 0;
    axis_ = -1;
    // "position.y" has its dot second from the end and gives axis 1; "position" has an "o" there
    // and keeps -1.
    if (field.size() > 1 && field[field.size() - 2] == '.')
        axis_ = field.back() == 'x' ? 0 : field.back() == 'y' ? 1 : 2;
}

void PropertyBinding::writeTransform(SceneObject& target, const AnimValue& v) const {
    Transform& t = target.transform();
    const auto& n = v.numbers;
    if (turns_) {
        t.setLocalAngle(n[0]);
        return;
    }
    // Starts from the current value, so that axes the key does not cover keep theirs.
    Vec3 p = moves_ ? t.localPosition() : t.localScale();
    if (axis_ >= 0) {
        FloatParts<Vec3>::at(p, axis_) = n[0];
    } else if (v.width == 1) {
        // One number without an axis fills all three: a scale keyed with 2 becomes (2, 2, 2).
        p = {n[0], n[0], n[0]};
    } else {
        p.x = n[0];
        p.y = n[1];
        if (v.width == 3) p.z = n[2];
    }
    if (moves_)
        t.setLocalPosition(p);
    else
        t.setLocalScale(p);
}

// The JSON round trip of writeField, for a field of floats: the same shapes are taken, the same
// values written, and anything the round trip would refuse is left to it for the report.
bool PropertyBinding::writeInPlace(Component& c, const AnimValue& v) const {
    int parts = field_->floatCount;
    if (parts == 0 || v.isText) return false;
    if (channel_ >= 0) {
        // A plain float has no channels, and a channel takes a single number.
        if (parts == 1 || channel_ >= parts || v.width != 1) return false;
        return field_->writeFloats(&c, channel_, v.numbers.data(), 1);
    }
    // A plain float needs exactly one number; a group of floats takes as many as it has parts, or
    // fewer.
    if (parts == 1 ? v.width != 1 : v.width > parts) return false;
    return field_->writeFloats(&c, 0, v.numbers.data(), v.width);
}

bool PropertyBinding::writeField(const AnimValue& v, std::string* why) {
    Component* c = component_.get();
    // False is no error yet: texts, flags, whole numbers and misfits go on to the JSON way, which
    // finds the reason.
    if (writeInPlace(*c, v)) return true;
    nlohmann::json next = shaped(field_->dump(c), v, channel_, why);
    if (next.is_null()) return false;
    BindingContext ctx;
    // The reason is stored without a null test, so callers must pass a string for why.
    if (field_->load(c, next, ctx)) return true;
    *why = ctx.problem;
    return false;
}

}  // namespace nl
