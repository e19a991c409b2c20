#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/physics/JointAngleLimits.h"
#include "platform/physics/JointMotor.h"
#include "platform/physics/WorldIndex.h"

class b2Joint;

namespace nl {

class Body;
class PhysicsWorld;

// Pins the body on this object to another body (or, with no connected body, to a point of the
// world) so that the two can only turn about the pin. `anchor` is the pin in this object's local
// frame; `connectedAnchor` is the same pin in the connected body's local frame, or a world point
// when there is no connected body. With `findConnectedAnchor` on, the connected anchor is worked
// out when the joint is made so that the pin holds the bodies where they are. The joint is made
// (and remade after a change of body or anchors) before the next physics step.
class HingeJoint : public Component {
public:
    HingeJoint();
    ~HingeJoint() override;
    static void describe(Describe<HingeJoint>& d);

    Body* connectedBody() const;
    void setConnectedBody(Body* body);
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor);
    Vec2 connectedAnchor() const { return connectedAnchor_; }
    void setConnectedAnchor(Vec2 anchor);
    bool findConnectedAnchor() const { return findConnectedAnchor_; }
    void setFindConnectedAnchor(bool find);
    bool enableCollision() const { return enableCollision_; }
    void setEnableCollision(bool collide);

    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool use);
    JointMotor motor() const { return motor_; }
    void setMotor(JointMotor motor);
    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool use);
    JointAngleLimits limits() const { return limits_; }
    void setLimits(JointAngleLimits limits);

    // The turn of this body relative to the connected one since the joint was made, in degrees,
    // and its rate in degrees per second; 0 while the joint is not made.
    float jointAngle() const;
    float jointSpeed() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class PhysicsWorld;
    friend class WorldListener;

    void changed();

    Ref<Body> connectedBody_;
    Vec2 anchor_;
    Vec2 connectedAnchor_;
    bool findConnectedAnchor_ = true;
    bool enableCollision_ = false;
    bool useMotor_ = false;
    JointMotor motor_;
    bool useLimits_ = false;
    JointAngleLimits limits_;

    // Kept by the physics world.
    struct Built {
        const Body* self = nullptr;
        const Body* connected = nullptr;
        Vec2 anchor, connectedAnchor;
        bool automatic = true;
        bool collide = false;
        bool useMotor = false;
        JointMotor motor;
        bool useLimits = false;
        JointAngleLimits limits;
    };
    PhysicsWorld* world_ = nullptr;
    std::size_t worldIndex_ = physics::kUnlisted;
    bool live_ = false;
    bool stale_ = true;  // to be (re)made before the next step
    bool warnedNoBody_ = false;
    b2Joint* joint_ = nullptr;
    Built built_;
};

}  // namespace nl
