/*
 * Flattens a canvas into a list of nodes and finds the one under a screen point. Each node starts
 * as a copy of its parent's, so rectangle, transform and fade state flow downwards. The list order
 * is also the stacking order, which hit testing reads from the back.
 */
#include "platform/ui/CanvasLayout.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIFadeGroup.h"
#include "platform/ui/UIGraphic.h"
#include "platform/ui/UILayout.h"

namespace nl {

namespace {
void applyGroup(SceneObject& o, UINode& n) {
    auto* g = o.getComponent<UIFadeGroup>();
    if (!g || !g->enabled()) return;
    // Combines with the inherited state: alpha 0.5 inside 0.5 gives 0.25, and a child cannot turn
    // back on what an ancestor turned off.
    n.alpha *= g->alpha;
    n.interactable = n.interactable && g->interactable;
    n.blocksTouches = n.blocksTouches && g->blocksTouches;
}
}  // namespace

std::vector<UINode> CanvasLayout::build(Canvas& canvas) {
    std::vector<UINode> out;
    SceneObject& root = canvas.object();
    if (!root.activeInScene()) return out;
    float s = canvas.scaleFactor();
    UINode node{&root, Affine2::scaling({s, s}), canvas.rootRect(), 1, true, true};
    applyGroup(root, node);
    out.push_back(node);
    for (Transform* c : root.transform().children())
        visit(c->object(), node, out);
    return out;
}

void CanvasLayout::visit(SceneObject& o, const UINode& parent, std::vector<UINode>& out) {
    if (!o.activeInScene()) return;
    UINode n = parent;
    n.object = &o;
    if (auto* rt = o.getComponent<UILayout>()) {
        n.rect = rt->rectIn(parent.rect);
        Vec3 sc = o.transform().localScale();
        float angle = o.transform().localAngle();
        if (sc.x != 1 || sc.y != 1 || angle != 0) {
            Vec2 origin{n.rect.x + n.rect.width * rt->origin.x,
                        n.rect.y + n.rect.height * rt->origin.y};
            // Read from right to left, this turns and scales about the origin point. A rectangle
            // from x 100 to 300 with origin 0.5 pivots at 200, so scale 2 spans 0 to 400.
            n.toScreen = parent.toScreen * Affine2::translate(origin) * Affine2::rotation(angle) *
                         Affine2::scaling({sc.x, sc.y}) * Affine2::translate(-origin);
        }
    }
    applyGroup(o, n);
    out.push_back(n);
    // Children inherit from the local n, since a reference into out could dangle when the vector
    // grows.
    for (Transform* c : o.transform().children())
        visit(c->object(), n, out);
}

const UINode* CanvasLayout::hit(const std::vector<UINode>& nodes, Vec2 screen) {
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        if (!it->blocksTouches) continue;
        bool target = false;
        for (auto& c : it->object->components())
            if (auto* g = dynamic_cast<UIGraphic*>(c.get()); g && g->enabled() && g->takesTouches)
                target = true;
        if (target && it->rect.contains(it->toScreen.inverse().apply(screen))) return &*it;
    }
    return nullptr;
}

}  // namespace nl
