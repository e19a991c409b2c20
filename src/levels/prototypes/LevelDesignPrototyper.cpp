/*
 * Each frame turns the held mouse or finger position into a point in the world and, if that lies
 * far enough from the newest paper, clones the template there. The newest clone becomes the
 * reference for the next distance test, so a drag leaves a spaced trail while holding still adds
 * nothing.
 */
#include "levels/prototypes/LevelDesignPrototyper.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/UISystem.h"

namespace nl {

NL_COMPONENT(LevelDesignPrototyper);

void LevelDesignPrototyper::describe(Describe<LevelDesignPrototyper>& d) {
    NL_FIELDS(d, paperTemplate, Spacing, rotateRandomly, brushSize);
}

void LevelDesignPrototyper::onFirstFrame() {
    parent = engine().find("PrototypedLevel");
    newestObj = nullptr;
}

void LevelDesignPrototyper::onFrame() {
    Input* input = engine().system<Input>();
    Camera* camera = Camera::main();
    if (!input || !camera) return;
    // The mouse where there is one; on a phone, the first finger.
    bool held = input->mouseButton(0);
    Vec2 screen = input->mousePosition();
    if (!held)
        for (const Touch& t : input->touches())
            if (t.down()) {
                // Only the first finger that is down counts; further ones are ignored, so the
                // stroke doesn't jump between them.
                held = true;
                screen = t.position;
                break;
            }
    // A press on a button is the button's, not a brush stroke.
    UISystem* ui = engine().system<UISystem>();
    if (held && ui && ui->isPointerOverUI(screen)) return;
    Vec3 p = camera->screenToWorld({screen.x, screen.y, 0});
    // The depth from the camera is dropped, so papers land on the plane z = 0.
    objectPos = {p.x, p.y, 0};
    if (held && isFarEnough()) CreateExamPapers();
}

bool LevelDesignPrototyper::isFarEnough() {
    if (!painted_) return true;
    SceneObject* last = newestObj.get();
    // If the newest paper has been removed there is nothing to measure from, and the next one is
    // placed at once.
    if (!last) return true;
    float distance = Vec2::distance(last->transform().position().xy(), objectPos.xy());
    Log::info(std::to_string(distance));
    // Strictly greater: with Spacing at 0.1, a move of 0.05 paints nothing and one of 0.2 does.
    return distance > Spacing;
}

void LevelDesignPrototyper::CreateExamPapers() {
    SceneObject* original = paperTemplate.get();
    if (!original) return;
    SceneObject& paper = engine().clone(*original, objectPos, Quat::identity());
    newestObj = &paper;
    painted_ = true;
    if (rotateRandomly)
        paper.transform().setAngle(static_cast<float>(engine().random().range(0, 360)));
    // Multiplies the template's own scale: a template at 2 with brushSize 0.5 gives 1.
    paper.transform().setLocalScale(paper.transform().localScale() * brushSize);
    if (SceneObject* p = parent.get()) paper.transform().setParent(&p->transform());
}

}  // namespace nl
