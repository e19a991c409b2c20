/*
 * Maps world x positions onto the bar. The first frame fixes the scale, and each later frame
 * places both markers and colours the bar by the gap between them, until ShowWin freezes it.
 */
#include "levels/goodbad/CandyJarProgressUI.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILayout.h"

namespace nl {

NL_COMPONENT(CandyJarProgressUI);

namespace {
float xOf(const Ref<SceneObject>& node) {
    SceneObject* o = node.get();
    return o ? o->transform().position().x : 0.0f;
}
}  // namespace

void CandyJarProgressUI::describe(Describe<CandyJarProgressUI>& d) {
    NL_FIELDS(d, barImage, bar, hand, girl, safeColor, dangerColor, winColor, safeDistance,
              fingertipNode, dreamerNode, endNode, barWidth, startX, distance);
    d.op("ShowWin", &CandyJarProgressUI::ShowWin);
}

void CandyJarProgressUI::onFirstFrame() {
    // The fingertip's first position is the bar's zero, so the hand must already be placed by
    // then.
    startX = xOf(fingertipNode);
    distance = xOf(endNode) - startX;
    if (UILayout* r = bar.get()) barWidth = r->size.x;
}

float CandyJarProgressUI::BarX(float worldX) const {
    // With startX -5, distance 50 and barWidth 400, a world x of 20 lands at 200. The result is
    // not clamped, so a node outside the stretch gets a marker outside the bar.
    return distance != 0 ? (worldX - startX) / distance * barWidth : 0.0f;
}

void CandyJarProgressUI::ShowWin() {
    won_ = true;
    if (UIImage* image = barImage.get()) image->color = winColor;
}

void CandyJarProgressUI::onFrame() {
    // The hand's last lunge passes her marker, but she is safe: the bar keeps the win.
    if (won_) return;
    float tip = xOf(fingertipNode);
    float dreamer = xOf(dreamerNode);
    if (UILayout* h = hand.get()) h->offset.x = BarX(tip);
    if (UILayout* g = girl.get()) g->offset.x = BarX(dreamer);
    if (UIImage* image = barImage.get()) image->color = ColorFor(dreamer - tip);
}

Color CandyJarProgressUI::ColorFor(float gap) const {
    // With safeDistance 8, a gap of 8 or more is fully safe, 4 is halfway, and 0 or less is full
    // danger. Without a positive safeDistance the colour switches outright at a gap of 0.
    float t =
        safeDistance > 0 ? std::clamp(gap / safeDistance, 0.0f, 1.0f) : (gap > 0 ? 1.0f : 0.0f);
    return Color::lerp(dangerColor, safeColor, t);
}

}  // namespace nl
