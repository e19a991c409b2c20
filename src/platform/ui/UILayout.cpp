/*
 * Flattens a canvas's active objects into a list of nodes and finds the one under a point. Each
 * node starts as a copy of its parent's, so the screen map, alpha and group switches pass down the
 * tree. hit relies on the order build leaves: later nodes lie on top.
 */
#include "platform/ui/UILayout.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIGraphic.h"

namespace nl {

namespace {
// Alphas multiply, so 0.5 inside 0.5 gives 0.25, while a switch turned off above cannot be turned
// on again below. A disabled group changes nothing.
void applyGroup(GameObject& o, UINode& n) {
    auto* g = o.getComponent<CanvasGroup>();
    if (!g || !g->enabled()) return;
    n.alpha *= g->alpha;
    n.interactable = n.interactable && g->interactable;
    n.blocksRaycasts = n.blocksRaycasts && g->blocksRaycasts;
}
}  // namespace

std::vector<UINode> UILayout::build(Canvas& canvas) {
    std::vector<UINode> out;
    GameObject& root = canvas.object();
    if (!root.activeInHierarchy()) return out;
    float s = canvas.scaleFactor();
    UINode node{&root, Affine2::scaling({s, s}), canvas.rootRect(), 1, true, true};
    applyGroup(root, node);
    out.push_back(node);
    for (Transform* c : root.transform().children())
        visit(c->object(), node, out);
    return out;
}

void UILayout::visit(GameObject& o, const UINode& parent, std::vector<UINode>& out) {
    if (!o.activeInHierarchy()) return;
    // An object without a RectTransform keeps its parent's rectangle and map.
    UINode n = parent;
    n.object = &o;
    if (auto* rt = o.getComponent<RectTransform>()) {
        n.rect = rt->rectIn(parent.rect);
        Vec3 sc = o.transform().localScale();
        float angle = o.transform().localAngle();
        if (sc.x != 1 || sc.y != 1 || angle != 0) {
            Vec2 pivot{n.rect.x + n.rect.width * rt->pivot.x,
                       n.rect.y + n.rect.height * rt->pivot.y};
            // Read from right to left: move the pivot to the origin, scale, turn, move back. With
            // the pivot at (50,50) and scale 2, the point (60,50) lands on (70,50).
            n.toScreen = parent.toScreen * Affine2::translate(pivot) * Affine2::rotation(angle) *
                         Affine2::scaling({sc.x, sc.y}) * Affine2::translate(-pivot);
        }
    }
    applyGroup(o, n);
    out.push_back(n);
    for (Transform* c : o.transform().children())
        visit(c->object(), n, out);
}

const UINode* UILayout::hit(const std::vector<UINode>& nodes, Vec2 screen) {
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        if (!it->blocksRaycasts) continue;
        bool target = false;
        for (auto& c : it->object->components())
            if (auto* g = dynamic_cast<UIGraphic*>(c.get()); g && g->enabled() && g->raycastTarget)
                target = true;
        // The point is taken back into the node's own units, so turned and scaled elements are
        // tested exactly. The returned pointer points into `nodes` and lasts only as long as that
        // vector is unchanged.
        if (target && it->rect.contains(it->toScreen.inverse().apply(screen))) return &*it;
    }
    return nullptr;
}

}  // namespace nl
