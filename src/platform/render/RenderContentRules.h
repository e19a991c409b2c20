#pragma once
#include <string>

namespace nl {

class SceneObject;

// The content check's look at drawing: every sprite a scene or template names must be in the
// atlas (that is, content/art must hold an SVG of that name).
class RenderContentRules {
public:
    static int checkSprites(const std::string& file, SceneObject& root);
};

}  // namespace nl
