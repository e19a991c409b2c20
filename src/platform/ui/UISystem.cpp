/*
 * Once a frame, touches from the input become pointer calls, and the overlay given to the render
 * system draws the canvases. Drawing and hit tests each lay the root canvases out anew, in the
 * order of canvasesInOrder(): drawing walks it forwards and hit tests backwards, so the canvas
 * drawn last is asked first. A press is kept in pointers_ under its pointer's id until that
 * pointer comes up, which is how later moves and the release reach the button and handler it began
 * on.
 */
#include "platform/ui/UISystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIDrawContext.h"
#include "platform/ui/UIGraphic.h"
#include "platform/ui/UIPointerHandler.h"

namespace nl {

UISystem::UISystem() = default;
// The overlay dies with the render system: both belong to the same engine.
UISystem::~UISystem() = default;

void UISystem::attach(Engine& e) {
    EngineSystem::attach(e);
    if (auto* rs = e.system<RenderSystem>())
        overlay_ = rs->addOverlay([this](DrawList& list) { draw(list); });
}

void UISystem::add(Canvas& c) {
    // A canvas added twice is listed once, or it would be laid out and drawn twice a frame.
    if (std::find(canvases_.begin(), canvases_.end(), &c) == canvases_.end())
        canvases_.push_back(&c);
}

// The list holds bare pointers that each layout follows, so a canvas has to be taken out before it
// is destroyed. Removing one that is not listed does nothing.
void UISystem::remove(Canvas& c) {
    std::erase(canvases_, &c);
}

std::vector<Canvas*> UISystem::canvasesInOrder() const {
    std::vector<Canvas*> out;
    for (Canvas* c : canvases_)
        if (c->isRoot()) out.push_back(c);
    // Stable, so canvases with an equal drawOrder keep the order they were added in.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->drawOrder < b->drawOrder; });
    return out;
}

SceneObject* UISystem::raycast(Vec2 screen) const {
    auto order = canvasesInOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        auto nodes = CanvasLayout::build(**it);
        if (const UINode* n = CanvasLayout::hit(nodes, screen)) return n->object;
    }
    return nullptr;
}

UIButton* UISystem::buttonAt(Vec2 screen, bool& interactable) const {
    auto order = canvasesInOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        auto nodes = CanvasLayout::build(**it);
        const UINode* n = CanvasLayout::hit(nodes, screen);
        if (!n) continue;
        // Written only when a graphic was hit, so callers set it to true beforehand.
        interactable = n->interactable;
        // The graphic hit may be a label inside a button, so the search climbs from it to the
        // nearest enabled button, and no higher than the canvas's own object.
        for (SceneObject* o = n->object; o; o = o->parentObject()) {
            if (auto* b = o->getComponent<UIButton>(); b && b->activeAndEnabled()) return b;
            if (o == &(*it)->object()) break;
        }
        return nullptr;  // the topmost graphic hides whatever lies below it
    }
    return nullptr;
}

UIPointerHandler* UISystem::handlerAt(Vec2 screen) const {
    if (SceneObject* o = raycast(screen))
        for (SceneObject* g = o; g; g = g->parentObject())
            if (auto* h = g->getComponent<UIPointerHandler>(); h && h->activeAndEnabled()) return h;
    return nullptr;
}

bool UISystem::controlAt(Vec2 screen) const {
    bool interactable = true;
    UIButton* b = buttonAt(screen, interactable);
    // A group that turns interaction off stops buttons, but pointer handlers are found regardless.
    return (b && interactable && b->interactable) || handlerAt(screen);
}

void UISystem::pointerDown(int id, Vec2 screen) {
    Pointer p;
    bool interactable = true;
    UIButton* b = buttonAt(screen, interactable);
    if (b && interactable && b->interactable) {
        p.button = b;
        b->setPressed(true);
    }
    // Looked up apart from the button, so one press can reach both, as with a button inside an
    // element that has a handler.
    if (UIPointerHandler* h = handlerAt(screen)) {
        p.handler = h;
        h->pointerDown(screen);
    }
    pointers_[id] = p;
}

void UISystem::pointerMove(int id, Vec2 screen) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    if (UIButton* b = it->second.button.get()) {
        bool interactable = true;
        // Sliding off the button lets it up and sliding back presses it again; other buttons
        // passed on the way do not react.
        b->setPressed(buttonAt(screen, interactable) == b);
    }
}

void UISystem::pointerUp(int id, Vec2 screen) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    Pointer p = it->second;
    // Taken out before any callback runs, so a listener that ends the same pointer again finds
    // nothing to release twice.
    pointers_.erase(it);
    if (UIPointerHandler* h = p.handler.get()) h->pointerUp(screen);
    if (UIButton* b = p.button.get()) {
        b->setPressed(false);
        bool interactable = true;
        // A click needs the release to be over the button the press began on, while the handler
        // above hears its release wherever it happens.
        if (buttonAt(screen, interactable) == b && interactable) b->click();
    }
}

void UISystem::frame(float) {
    Input* input = engine().system<Input>();
    if (!input) return;
    // A copy, because the presses run game code in the middle of the loop.
    for (const Touch& t : std::vector<Touch>(input->touches())) {
        switch (t.phase) {
            case TouchPhase::Began:
                pointerDown(t.fingerId, t.position);
                break;
            case TouchPhase::Moved:
                pointerMove(t.fingerId, t.position);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                pointerUp(t.fingerId, t.position);
                break;
            case TouchPhase::Stationary:
                break;
        }
    }
}

bool UISystem::screenRect(const SceneObject& object, UIRect& out) const {
    for (Canvas* c : canvasesInOrder())
        for (const UINode& n : CanvasLayout::build(*c)) {
            if (n.object != &object) continue;
            // All four corners are needed once the element is turned: a 2 by 2 square turned by 45
            // degrees has its min and max corners on one vertical line, which alone would give a
            // width of 0 instead of about 2.83.
            Vec2 a = n.toScreen.apply(n.rect.min()), b = n.toScreen.apply(n.rect.max());
            Vec2 d = n.toScreen.apply({n.rect.x, n.rect.y + n.rect.height});
            Vec2 e = n.toScreen.apply({n.rect.x + n.rect.width, n.rect.y});
            float x0 = std::min({a.x, b.x, d.x, e.x}), x1 = std::max({a.x, b.x, d.x, e.x});
            float y0 = std::min({a.y, b.y, d.y, e.y}), y1 = std::max({a.y, b.y, d.y, e.y});
            out = {x0, y0, x1 - x0, y1 - y0};
            return true;
        }
    return false;
}

void UISystem::draw(DrawList& list) {
    // Runs on through all canvases, so a graphic drawn later has a higher number whichever canvas
    // it is in.
    std::uint32_t sequence = 0;
    for (Canvas* c : canvasesInOrder())
        for (const UINode& n : CanvasLayout::build(*c)) {
            // Before the object's graphics are drawn, so they show this frame's tint, and before
            // the alpha test, so a faded-out button is kept up to date too.
            if (auto* b = n.object->getComponent<UIButton>()) b->applyTint(n.interactable);
            if (n.alpha <= 0) continue;
            for (auto& comp : n.object->components())
                if (auto* g = dynamic_cast<UIGraphic*>(comp.get()); g && g->enabled())
                    g->draw(UIDrawContext{list, n.toScreen, n.rect, n.alpha, ++sequence});
        }
}

}  // namespace nl
