#pragma once
#include <string>

namespace nl {

class SceneObject;

// The content check's rule for animators: each one names a graph that loads, each event calls an
// operation that a behaviour of the animator's object offers (with an argument it takes), and each
// curve finds its child, component and field.
class AnimationContentCheck {
public:
    static int check(const std::string& file, SceneObject& root);
};

}  // namespace nl
