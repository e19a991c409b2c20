/*
 * Plays the balance level by choosing one action per frame, in order of priority. Holding the
 * plank comes first, once the level hands over control; otherwise the pilot lies flat without a
 * free player, fetches the gallery piece, then steers into the transit zone until it is entered.
 */
#include "autoplay/BalancePlan.h"

#include <algorithm>
#include <cmath>

#include "actors/Player.h"
#include "autoplay/GalleryPickup.h"
#include "autoplay/PilotHand.h"
#include "autoplay/ScenePlans.h"
#include "levels/pressure/BottomPlaneBehavior.h"
#include "levels/pressure/DroppingBoxBehavior.h"
#include "levels/pressure/HealthyCycleLevelManager.h"
#include "levels/pressure/TransitToPlaneControl.h"
#include "platform/core/Engine.h"
#include "platform/core/Quat.h"
#include "platform/physics/Body.h"
#include "platform/physics/PhysicsWorld.h"

namespace nl {

NL_SCENE_PLAN(BalancePlan, HealthyCycleLevelManager);

void BalancePlan::frame(PilotHand& hand) {
    HealthyCycleLevelManager* level = HealthyCycleLevelManager::Instance();
    if (level && level->PlaneControl()) return holdThePlank(hand);
    if (!PilotHand::freePlayer()) return hand.lieFlat();
    if (GalleryPickup::fetch(hand)) return;
    auto* zone = hand.engine().findComponent<TransitToPlaneControl>();
    if (!zone || zone->entered) return hand.lieFlat();
    hand.steer(zone->transform().position().xy(), 0);
}

void BalancePlan::holdThePlank(PilotHand& hand) {
    Engine& engine = hand.engine();
    auto* plank = engine.findComponent<BottomPlaneBehavior>();
    SceneObject* centerObject = engine.find("Balance/RotateCenter");
    Body* rb = plank ? plank->rb.get() : nullptr;
    // The zero check also protects the division by TorqueMultiplier at the end.
    if (!rb || !centerObject || plank->TorqueMultiplier == 0) return hand.roll(0);
    Vec2 center = centerObject->transform().position().xy();
    float g = -engine.system<PhysicsWorld>()->gravity().y;
    // Weight to the right of the centre gives a negative torque: mass 2 at 1 unit right, with g 10
    // and gravity scale 1, gives -20.
    auto weightTorque = [&](const Body& b) {
        return -(b.worldCenterOfMass().x - center.x) * b.mass() * g * b.gravityScale();
    };
    float load = weightTorque(*rb);
    for (DroppingBoxBehavior* box : engine.findComponents<DroppingBoxBehavior>()) {
        Body* body = box->getComponent<Body>();
        Vec2 at = box->transform().position().xy();
        // Counts only boxes flagged OnFloor, above the centre and less than 4 units to either side
        // of it.
        if (body && box->OnFloor && at.y > center.y && std::fabs(at.x - center.x) < 4)
            load += weightTorque(*body);
    }
    float inertia = rb->mass() * (49.0f / 12 + 0.09f) + 8;  // the plank and a few boxes
    // At a natural rate of 4.5, kp is 20.25 times the inertia and kd 9 times, the ratio for
    // critical damping.
    float kp = inertia * kNaturalRate * kNaturalRate;
    float kd = 2 * inertia * kNaturalRate;
    float theta = rb->rotation() * Quat::kDegToRad;
    float omega = rb->angularVelocity() * Quat::kDegToRad;
    // Negating the load cancels it: -20 on a level, still plank asks for +20, which a multiplier
    // of 40 turns into a roll of 0.5.
    float wanted = -load - kp * theta - kd * omega;
    hand.roll(std::clamp(wanted / plank->TorqueMultiplier, -1.0f, 1.0f));
}

}  // namespace nl
