#pragma once
#include <cstddef>
#include <string>

#include "platform/anim/AnimValue.h"
#include "platform/core/Ref.h"

namespace nl {

class AnimationCurve;
class Component;
class SceneObject;
struct FieldInfo;

// Where one animated property lives on an animator's object tree, found on first use (and again
// when its object or component has gone), and written through the component's reflected field, so
// that the animator needs no header of the components it animates.
class PropertyBinding {
public:
    // Why the curve cannot be written on the tree below `root`; empty when it can.
    static std::string problem(SceneObject& root, const AnimationCurve& curve);

    // Writes the value if it differs from the last one written, or when forced. A property that
    // cannot be found is reported once and skipped.
    void write(SceneObject& root, const AnimationCurve& curve, const AnimValue& value, bool force);

private:
    bool resolve(SceneObject& root, const AnimationCurve& curve, std::string* why);
    void readTransformField(const std::string& field);
    void writeTransform(SceneObject& target, const AnimValue& v) const;
    bool writeField(const AnimValue& v, std::string* why);
    bool writeInPlace(Component& c, const AnimValue& v) const;

    Ref<SceneObject> target_;
    Ref<Component> component_;
    const FieldInfo* field_ = nullptr;
    int channel_ = -1;
    // Of a transform curve, what its field names: the angle, or the position or scale, whole
    // (axis -1) or one axis.
    bool turns_ = false;
    bool moves_ = false;
    int axis_ = -1;
    std::size_t several_ = 0;  // components that fit a curve without an index, when more than one
    bool warned_ = false;
    bool hasLast_ = false;
    AnimValue last_;
};

}  // namespace nl
