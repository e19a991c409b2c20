#pragma once
#include <map>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/ui/Translations.h"
#include "platform/ui/UIRect.h"

namespace nl {

class Canvas;
class DrawList;
class SceneObject;
class RenderSystem;
class UIButton;
class UIPointerHandler;

// The screen-space UI of one engine: lays out the canvases, turns touches (the mouse where there
// is no touch screen) into presses, releases and clicks once a frame, and draws the canvases over
// the cameras' picture.
class UISystem : public EngineSystem {
public:
    UISystem();
    ~UISystem() override;

    void attach(Engine& engine) override;
    void add(Canvas& canvas);
    void remove(Canvas& canvas);
    void frame(float dt) override;

    // A pointer (a finger, or the mouse) at a screen position, pixels from the bottom left.
    void pointerDown(int pointerId, Vec2 screen);
    void pointerMove(int pointerId, Vec2 screen);
    void pointerUp(int pointerId, Vec2 screen);

    // The object whose graphic catches the pointer at a screen point; null if none.
    SceneObject* raycast(Vec2 screen) const;
    bool isPointerOverUI(Vec2 screen) const { return raycast(screen) != nullptr; }
    // Whether a pointer down at a screen point would press a button or reach a pointer handler
    // (a slider): a control, which a steering thumb leaves to the touch.
    bool controlAt(Vec2 screen) const;
    // Where an object of a canvas lies on the screen (its rectangle's bounds, pixels).
    bool screenRect(const SceneObject& object, UIRect& out) const;
    std::vector<Canvas*> canvasesInOrder() const;

    // The language every text is shown in.
    Translations& translations() { return translations_; }
    const Translations& translations() const { return translations_; }

    // Adds the canvases' quads, in screen pixels, in drawing order.
    void draw(DrawList& list);

private:
    struct Pointer {
        Ref<UIButton> button;
        Ref<UIPointerHandler> handler;
    };
    UIButton* buttonAt(Vec2 screen, bool& interactable) const;
    UIPointerHandler* handlerAt(Vec2 screen) const;
    std::vector<Canvas*> canvases_;
    std::map<int, Pointer> pointers_;
    int overlay_ = 0;
    Translations translations_;
};

}  // namespace nl
