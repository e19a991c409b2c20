#pragma once
#include <vector>

#include "platform/ui/UINode.h"

namespace nl {

class Canvas;
class SceneObject;

// Lays a canvas out: every active object under it with its rectangle and where it lands on the
// screen, parents before children, children in order.
class CanvasLayout {
public:
    static std::vector<UINode> build(Canvas& canvas);
    // The topmost node under a screen point that catches the pointer; null if none.
    static const UINode* hit(const std::vector<UINode>& nodes, Vec2 screen);

private:
    static void visit(SceneObject& o, const UINode& parent, std::vector<UINode>& out);
};

}  // namespace nl
