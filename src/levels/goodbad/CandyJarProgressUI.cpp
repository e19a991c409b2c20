#include "levels/goodbad/CandyJarProgressUI.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIImage.h"

namespace nl {

NL_COMPONENT(CandyJarProgressUI);

namespace {
float xOf(const Ref<GameObject>& node) {
    GameObject* o = node.get();
    return o ? o->transform().position().x : 0.0f;
}
}  // namespace

void CandyJarProgressUI::describe(Describe<CandyJarProgressUI>& d) {
    d.field("barImage", &CandyJarProgressUI::barImage)
        .field("bar", &CandyJarProgressUI::bar)
        .field("hand", &CandyJarProgressUI::hand)
        .field("girl", &CandyJarProgressUI::girl)
        .field("safeColor", &CandyJarProgressUI::safeColor)
        .field("dangerColor", &CandyJarProgressUI::dangerColor)
        .field("safeDistance", &CandyJarProgressUI::safeDistance)
        .field("fingertipNode", &CandyJarProgressUI::fingertipNode)
        .field("dreamerNode", &CandyJarProgressUI::dreamerNode)
        .field("endNode", &CandyJarProgressUI::endNode)
        .field("barWidth", &CandyJarProgressUI::barWidth)
        .field("startX", &CandyJarProgressUI::startX)
        .field("distance", &CandyJarProgressUI::distance);
}

void CandyJarProgressUI::onFirstFrame() {
    startX = xOf(fingertipNode);
    distance = xOf(endNode) - startX;
    if (RectTransform* r = bar.get()) barWidth = r->size.x;
}

float CandyJarProgressUI::BarX(float worldX) const {
    return distance != 0 ? (worldX - startX) / distance * barWidth : 0.0f;
}

void CandyJarProgressUI::onFrame() {
    float tip = xOf(fingertipNode);
    float dreamer = xOf(dreamerNode);
    if (RectTransform* h = hand.get()) h->anchoredPosition.x = BarX(tip);
    if (RectTransform* g = girl.get()) g->anchoredPosition.x = BarX(dreamer);
    if (UIImage* image = barImage.get()) image->color = ColorFor(dreamer - tip);
}

Color CandyJarProgressUI::ColorFor(float gap) const {
    float t =
        safeDistance > 0 ? std::clamp(gap / safeDistance, 0.0f, 1.0f) : (gap > 0 ? 1.0f : 0.0f);
    return Color::lerp(dangerColor, safeColor, t);
}

}  // namespace nl
