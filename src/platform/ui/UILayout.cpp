/*
 * Works out an element's rectangle from its parent's, its anchors and its margins.
 */
#include "platform/ui/UILayout.h"

#include "platform/core/TypeRegistry.h"

namespace nl {

NL_COMPONENT(UILayout);

void UILayout::describe(Describe<UILayout>& d) {
    NL_FIELDS(d, anchorLow, anchorHigh, origin, offset, size);
}

UIRect UILayout::rectIn(const UIRect& parent) const {
    Vec2 lo{parent.x + parent.width * anchorLow.x, parent.y + parent.height * anchorLow.y};
    Vec2 hi{parent.x + parent.width * anchorHigh.x, parent.y + parent.height * anchorHigh.y};
    Vec2 span = hi - lo;
    // A negative size makes margins: in a parent 800 wide at x = 0, anchors 0 and 1 with size -20
    // and origin 0.5 give an extent of 780 from x = 10.
    Vec2 extent{span.x + size.x, span.y + size.y};
    Vec2 originAt{lo.x + span.x * origin.x + offset.x, lo.y + span.y * origin.y + offset.y};
    return {originAt.x - extent.x * origin.x, originAt.y - extent.y * origin.y, extent.x, extent.y};
}

void UILayout::stretchToParent() {
    anchorLow = {0, 0};
    anchorHigh = {1, 1};
    offset = {};
    size = {};
}

}  // namespace nl
