#pragma once
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Vec2.h"
#include "platform/ui/UIRect.h"

namespace nl {

// A UI element's layout box: where it sits in its parent's rectangle. The anchors are points of
// the parent's rectangle (0..1 from its bottom left, low and high corner); the element's `origin`,
// a point of its own rectangle (0..1 the same way), sits `offset` canvas units from the anchors'
// point, and `size` is its size beyond the anchors' span (with both anchors at one point, simply
// its size). The object's scale and angle about z turn the element about its origin; its
// transform's position is not used.
class UILayout : public Component {
public:
    Vec2 anchorLow{0.5f, 0.5f};
    Vec2 anchorHigh{0.5f, 0.5f};
    Vec2 origin{0.5f, 0.5f};
    Vec2 offset;
    Vec2 size{100, 100};

    static void describe(Describe<UILayout>& d);

    // The element's rectangle in the coordinates of its parent's rectangle `parent`.
    UIRect rectIn(const UIRect& parent) const;
    // Anchors at the parent's corners and no margins: fills the parent.
    void stretchToParent();
};

}  // namespace nl
