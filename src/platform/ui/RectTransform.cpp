/*
 * Turns anchors, pivot and size into a rectangle within the parent's.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/TypeRegistry.h"

namespace nl {

NL_COMPONENT(RectTransform);

void RectTransform::describe(Describe<RectTransform>& d) {
    NL_FIELDS(d, anchorMin, anchorMax, pivot, anchoredPosition, size);
}

// In a 200x100 parent at the origin, anchors (0,0) and (1,0), size (-20,30), a centred pivot and
// no offset give extent 180x30 around (100,0), so the result is (10,-15,180,30).
UIRect RectTransform::rectIn(const UIRect& parent) const {
    Vec2 lo{parent.x + parent.width * anchorMin.x, parent.y + parent.height * anchorMin.y};
    Vec2 hi{parent.x + parent.width * anchorMax.x, parent.y + parent.height * anchorMax.y};
    Vec2 span = hi - lo;
    Vec2 extent{span.x + size.x, span.y + size.y};
    Vec2 pivotAt{lo.x + span.x * pivot.x + anchoredPosition.x,
                 lo.y + span.y * pivot.y + anchoredPosition.y};
    return {pivotAt.x - extent.x * pivot.x, pivotAt.y - extent.y * pivot.y, extent.x, extent.y};
}

void RectTransform::stretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {};
    size = {};
}

}  // namespace nl
