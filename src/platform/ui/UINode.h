#pragma once
#include "platform/ui/Affine2.h"
#include "platform/ui/UIRect.h"

namespace nl {

class SceneObject;

// One active object of a canvas as laid out this frame, in drawing order.
struct UINode {
    SceneObject* object;
    Affine2 toScreen;  // its rectangle's units to screen pixels
    UIRect rect;
    float alpha;        // of the fade groups above it, its own included
    bool interactable;  // no group above it turns interaction off
    bool blocksTouches;
};

}  // namespace nl
