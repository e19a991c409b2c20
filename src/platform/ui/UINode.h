#pragma once
#include "platform/ui/Affine2.h"
#include "platform/ui/UIRect.h"

namespace nl {

class GameObject;

// One active object of a canvas as laid out this frame, in drawing order.
struct UINode {
    GameObject* object;
    Affine2 toScreen;  // its rectangle's units to screen pixels
    UIRect rect;
    float alpha;        // of the canvas groups above it, its own included
    bool interactable;  // no group above it turns interaction off
    bool blocksRaycasts;
};

}  // namespace nl
