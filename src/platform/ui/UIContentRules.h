#pragma once
#include <string>

namespace nl {

class SceneObject;

// The content check's look at the UI: every listener of a button or pointer handler must name a
// target, a component it has and an operation of that component.
class UIContentRules {
public:
    static int checkListeners(const std::string& file, SceneObject& root);
};

}  // namespace nl
