#include "levels/pressure/Rope.h"

#include "levels/pressure/ConnectRopeEnd.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Body.h"
#include "platform/physics/HingeJoint.h"

namespace nl {

NL_COMPONENT(Rope);

void Rope::describe(Describe<Rope>& d) {
    NL_FIELDS(d, linkTemplate, weight, startingLink, links);
}

void Rope::onFirstFrame() {
    if (SceneObject* w = weight.get()) playerConnectPoint = w->getComponent<ConnectRopeEnd>();
    GenerateRope();
}

// Each link is laid where its pin meets the one before, so that the string starts out straight
// rather than folded up in one spot for the solver to pull apart.
void Rope::GenerateRope() {
    SceneObject* link = linkTemplate.get();
    Body* previous = startingLink.get();
    if (links <= 0 || !link || !previous) {
        if (links > 0) Log::warning("The rope \"" + object().path() + "\" has no link or start.");
        return;
    }
    HingeJoint* templateJoint = link->getComponent<HingeJoint>();
    Vec2 anchor = templateJoint ? templateJoint->anchor() : Vec2{};
    Vec2 connectedAnchor = templateJoint ? templateJoint->connectedAnchor() : Vec2{};
    for (int i = 0; i < links; ++i) {
        Transform& p = previous->transform();
        Quat turn = p.rotation();
        Vec3 pin = p.toWorld(Vec3(connectedAnchor));
        SceneObject& made = engine().clone(*link, pin - turn.rotate(Vec3(anchor)), turn, &object());
        Body* body = made.getComponent<Body>();
        if (HingeJoint* joint = made.getComponent<HingeJoint>()) joint->setConnectedBody(previous);
        if (!body) return;
        if (i < links - 1)
            previous = body;
        else if (ConnectRopeEnd* end = playerConnectPoint.get())
            end->ConectRopeEnd(*body);
    }
}

}  // namespace nl
