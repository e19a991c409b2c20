#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/physics/BodyConstraints.h"
#include "platform/physics/BodyType.h"
#include "platform/physics/PoseSignature.h"
#include "platform/physics/ReceiverCache.h"
#include "platform/physics/WorldIndex.h"

class b2Body;
class b2Joint;

namespace nl {

class Collider;
class PhysicsWorld;

// A rigid body: the object moves as the simulation says, carrying the colliders on it and on its
// children (down to the next body). Positions are world units, angles degrees (counter-clockwise),
// angular velocities degrees per second. A script that moves the object's transform moves the
// body with it (a teleport: the velocity is kept).
//
// `simulated` off takes the body out of the world — it neither moves nor touches anything, its
// contacts end — and on again it carries on exactly as it was, velocity included. Forces and
// impulses given to a body that is not simulated, or not dynamic, are ignored.
class Body : public Component {
public:
    Body();
    ~Body() override;
    static void describe(Describe<Body>& d);

    BodyType type() const { return type_; }
    void setType(BodyType type);
    bool simulated() const { return simulated_; }
    void setSimulated(bool simulated);

    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);

    // The body's pose (its object's world position and angle about z); setting it moves both.
    Vec2 position() const;
    void setPosition(Vec2 position);
    float rotation() const;
    void setRotation(float degrees);
    // Moves the body to the pose over the next step, with the velocity that takes it there, so
    // that a kinematic body pushes what is in the way. Its velocity is restored after the step.
    void movePosition(Vec2 position);
    void moveRotation(float degrees);

    // With the mass from the colliders (the default), it comes from their densities and areas;
    // setting a mass fixes it at that value (it must be above zero).
    float mass() const;
    void setMass(float mass);
    bool massFromColliders() const { return massFromColliders_; }
    void setMassFromColliders(bool fromColliders);
    Vec2 worldCenterOfMass() const;

    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    float linearDrag() const { return linearDrag_; }
    void setLinearDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    BodyConstraints constraints() const { return constraints_; }
    void setConstraints(BodyConstraints constraints);

    void addForce(Vec2 force);      // continuous, for this step, at the centre of mass
    void addImpulse(Vec2 impulse);  // an instant change of momentum
    void addForceAtPosition(Vec2 force, Vec2 worldPoint);
    void addTorque(float torque);
    void addAngularImpulse(float impulse);

    bool isSleeping() const;
    void wakeUp();

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class PhysicsWorld;
    friend class Collider;
    friend class HingeJoint;
    friend class ContactTracker;

    b2Body* ready() const;  // the Box2D body, made now if it is due
    void changed();         // after a setter's write

    BodyType type_ = BodyType::Dynamic;
    bool simulated_ = true;
    bool massFromColliders_ = true;
    float mass_ = 1;
    float gravityScale_ = 1;
    float linearDrag_ = 0;
    float angularDrag_ = 0.05f;
    BodyConstraints constraints_ = BodyConstraints::None;

    // Kept by the physics world.
    struct Applied {
        BodyType type = BodyType::Dynamic;
        bool simulated = true;
        bool massFromColliders = true;
        float mass = 1;
        float gravityScale = 1;
        float linearDrag = 0;
        float angularDrag = 0;
        BodyConstraints constraints = BodyConstraints::None;
        bool operator==(const Applied&) const = default;
    };
    // The settings as they are now (fields may be written directly, by an animation or a load).
    Applied wanted() const {
        return {type_,         simulated_,  massFromColliders_, mass_,
                gravityScale_, linearDrag_, angularDrag_,       constraints_};
    }
    static constexpr std::uint64_t kNeverSeen = ~std::uint64_t{0};  // no version is this
    PhysicsWorld* world_ = nullptr;
    std::size_t worldIndex_ = physics::kUnlisted;
    bool live_ = false;
    bool queued_ = false;
    b2Body* body_ = nullptr;
    b2Joint* freezeJoint_ = nullptr;
    Vec2 frozenAt_;
    Applied applied_;
    std::uint64_t appliedAtVersion_ = kNeverSeen;  // fieldsVersion() when applied_ was wanted()
    PoseMark pose_;
    int depth_ = 0;
    bool awakeAtWrite_ = true;  // awake when the poses were last written
    Vec2 writtenPosition_;
    float writtenAngle_ = 0;
    Vec3 builtScale_{1, 1, 1};
    Vec2 velocityBeforeCreation_;
    float spinBeforeCreation_ = 0;
    std::optional<Vec2> moveTarget_;
    std::optional<float> turnTarget_;
    Vec2 velocityBeforeMove_;
    float spinBeforeMove_ = 0;
    bool moving_ = false;
    std::vector<Collider*> colliders_;
    ReceiverCache receivers_;
};

}  // namespace nl
