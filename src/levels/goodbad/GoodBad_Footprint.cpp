/*
 * Fades a pair of prints by a hundredth of opacity per physics step and switches the object off
 * once they are gone. The first two children supply the renderers; the left one drives the fade
 * and the right one copies its colour.
 */
#include "levels/goodbad/GoodBad_Footprint.h"

#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/SpriteRenderer.h"

namespace nl {

NL_COMPONENT(GoodBad_Footprint);

void GoodBad_Footprint::describe(Describe<GoodBad_Footprint>& d) {
    d.op("DieOut", &GoodBad_Footprint::DieOut);
}

void GoodBad_Footprint::onFirstFrame() {
    if (Transform* left = transform().child(0))
        sr_left = left->object().getComponent<SpriteRenderer>();
    if (Transform* right = transform().child(1))
        sr_right = right->object().getComponent<SpriteRenderer>();
    Transparenting = true;
}

void GoodBad_Footprint::onPhysicsStep() {
    if (Transparenting) DieOut();
}

void GoodBad_Footprint::DieOut() {
    SpriteRenderer* left = sr_left.get();
    if (!left) return;
    SpriteRenderer* right = sr_right.get();
    // From 1 the fade takes about a hundred steps. Alpha slips just under 0, and the step after
    // that restores 1 and hides the object.
    if (left->color.a >= 0) {
        left->color.a -= 0.01f;
        if (right) right->color = left->color;
        return;
    }
    left->color.a = 1;
    if (right) right->color = left->color;
    object().setActive(false);
}

}  // namespace nl
