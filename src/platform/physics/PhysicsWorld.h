#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Vec2.h"
#include "platform/physics/RaycastHit.h"

class b2Body;
class b2World;

namespace nl {

class Body;
class Collider;
class Component;
class ContactTracker;
class HingeJoint;
class WakeQuery;
class WorldListener;
struct ShapeFrame;

// The 2D physics world of an engine, on Box2D: `engine().system<PhysicsWorld>()`. Units are world
// units (no pixel scale); each fixed step of the engine is one step of the world, with 8 velocity
// and 3 position iterations, after the behaviours' physics-step hooks.
//
// A step: scripts' changes to transforms, bodies, colliders and joints are carried into Box2D; the
// world steps; moved bodies write their poses to their transforms; then the contact reports of
// the step go to the behaviours (enter once, stay every step, exit once; see ContactTracker).
//
// Where Box2D and a player's expectations part, the world follows the player:
// - a trigger senses kinematic and static colliders too, whatever body carries it (Box2D only
//   pairs shapes when one body is dynamic); only two static colliders never meet. Solid colliders
//   collide when at least one of the two is dynamic;
// - a body switched off (simulation off, deactivated, disabled or destroyed) ends its contacts at
//   once, with exit reports; changing a body's type does not (a contact that lasts is a contact);
// - changing the gravity wakes the sleeping bodies it can move, so that everything falls the new
//   way: a body that can roll or swing (a circle, a frictionless or jointed body) at a change of
//   more than 2 %, one resting on its flat sides only once the gravity's direction has turned by
//   more than kRestingTurnDegrees, which friction holds against (tan 5° is well under any
//   friction the game's colliders use). Box2D wakes nothing; waking every body at every change
//   kept tilted piles from ever sleeping;
// - rays do not meet a collider they start inside (so an object can look out of itself).
class PhysicsWorld : public EngineSystem {
public:
    using EngineSystem::attach;  // the private attach(Collider&) below must not hide it
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;
    static constexpr float kUnboundedRay = 10000.0f;  // the reach of a ray without a length
    static constexpr float kRestingTurnDegrees = 5.0f;

    PhysicsWorld();
    ~PhysicsWorld() override;

    Vec2 gravity() const;
    void setGravity(Vec2 gravity);

    // The first collider met along a ray from `origin` (direction need not be unit length);
    // triggers are passed through unless `hitTriggers`.
    RaycastHit raycast(Vec2 origin, Vec2 direction,
                       float distance = std::numeric_limits<float>::infinity(),
                       bool hitTriggers = false);

    std::uint64_t stepCount() const { return steps_; }
    void physicsStep(float dt) override;

private:
    friend class Body;
    friend class Collider;
    friend class HingeJoint;
    friend class WorldListener;

    // ---- components come and go (PhysicsWorldParts.cpp)
    void enable(Body& b);
    void disable(Body& b);
    void forget(Body& b);
    void enable(Collider& c);
    void disable(Collider& c);
    void forget(Collider& c);
    void enable(HingeJoint& j);
    void disable(HingeJoint& j);
    void forget(HingeJoint& j);
    void due(Component& c, bool isBody);
    template <typename T>
    static void enlist(std::vector<T*>& list, T& item);
    template <typename T>
    static void unlist(std::vector<T*>& list, T& item);
    void flush();
    void realize(Body& b);
    void attach(Collider& c);
    void detach(Collider& c, bool leaving);
    void buildFixtures(Collider& c);
    void destroyFixtures(Collider& c, bool leaving);
    Body* nearestBody(const Collider& c) const;
    ShapeFrame frameFor(const Collider& c) const;
    void leave(Collider& c);
    void endContactsOf(Body& b);

    // ---- bodies' state (PhysicsWorldBodies.cpp)
    void applyFields(Body& b);
    void applyType(Body& b);
    void applySimulated(Body& b);
    void applyMass(Body& b);
    void applyConstraints(Body& b, bool rebuild);
    void teleport(Body& b, Vec2 position, float radians);
    // Scripted moves of kinematic and static bodies wake their sleeping neighbours: at once, or
    // while the scene is carried into Box2D, all together at the end of that (wakeMoved).
    void wakeAround(b2Body* body);
    void wakeMoved();
    void syncPose(Body& b);
    float autoMass(const Body& b) const;

    // ---- the step (PhysicsWorldStep.cpp)
    void syncScene(bool stepping, float dt);
    bool collidersQuiet() const;
    void syncColliders(bool stepping);
    void syncWatched();
    void applyChangedFields(Body& b);
    void purge(Body& b);
    void syncCollider(Collider& c);
    void refreshHearing(Collider& c, bool onChild);
    void refresh(Collider& c);
    void refreshFields(Collider& c);
    void syncColliderPose(Collider& c);
    void startMove(Body& b, float dt);
    void endMove(Body& b);
    void writeBack();
    void writePose(Body& b);
    void holdFrozen(Body& b);
    void scanTriggers();

    // ---- joints (PhysicsWorldJoints.cpp)
    void syncJoint(HingeJoint& j);
    void buildJoint(HingeJoint& j);
    void destroyJoint(HingeJoint& j);
    void applyMotor(HingeJoint& j);

    std::unique_ptr<ContactTracker> tracker_;
    std::unique_ptr<WorldListener> listener_;
    std::unique_ptr<WakeQuery> moverWakes_;
    int syncing_ = 0;  // syncScene's depth: a hook it calls may ask for a query
    std::unique_ptr<b2World> world_;
    b2Body* anchor_ = nullptr;  // the world's fixed point, for joints and frozen axes
    std::vector<Body*> bodies_;
    std::vector<Collider*> colliders_;
    std::vector<HingeJoint*> joints_;
    struct Due {
        Component* component;
        bool isBody;
    };
    std::vector<Due> due_;
    Vec2 gravityWokenFor_;  // for the bodies that roll or swing
    Vec2 turnWokenFor_;     // for the bodies that rest
    std::uint64_t steps_ = 0;
    bool stepping_ = false;
    std::vector<Body*> moved_;
    std::vector<Collider*> sensing_;
    // What the last full pass over the colliders saw. Until anything a collider's sync looks at
    // changes, a step passes over only those that follow a transform of their own and the
    // triggers (watched_).
    bool collidersTouched_ = true;  // by a field write, or by the world itself
    std::uint64_t sweptEpoch_ = 0;
    std::uint64_t sweptDestroys_ = 0;
    std::vector<Collider*> watched_;
};

}  // namespace nl
