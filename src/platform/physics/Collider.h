#pragma once
#include <bit>
#include <cstdint>
#include <vector>

#include "platform/core/BitCast.h"
#include "platform/core/Component.h"
#include "platform/core/Vec2.h"
#include "platform/physics/PoseSignature.h"
#include "platform/physics/ReceiverCache.h"
#include "platform/physics/WorldIndex.h"

class b2Body;
class b2Fixture;

namespace nl {

class Body;
class PhysicsWorld;
class ShapeList;
struct ShapeFrame;

// A shape that touches other colliders. It belongs to the nearest body up the object tree; an
// object with colliders and no body above it is scenery that never moves by itself (but follows
// its transform when a script moves it). A trigger senses overlaps and pushes nothing. The
// behaviours of the collider's object, and of its body's object, receive its contact reports.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;
    static void describe(Describe<Collider>& d);

    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);
    float friction() const { return friction_; }
    void setFriction(float friction);
    float bounciness() const { return bounciness_; }
    void setBounciness(float bounciness);
    float density() const { return density_; }
    void setDensity(float density);

    // The body this collider moves with; null for scenery.
    Body* attachedBody() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

protected:
    // Subclasses describe their shape in their own object's frame; `frame` maps it to the body.
    virtual void buildShapes(const ShapeFrame& frame, ShapeList& out) const = 0;
    // A digest of the subclass's geometry, so that a change made through its fields is noticed.
    virtual std::uint64_t geometryDigest() const = 0;
    // Called by the subclasses' setters: the shapes are rebuilt before the next step.
    void geometryChanged();
    void onFieldsWritten() override;

    static std::uint64_t digest(std::uint64_t seed, float value) {
        std::uint64_t bits = bitCast<std::uint32_t>(value);
        return (seed ^ bits) * 0x100000001b3ull + (seed >> 29);
    }

private:
    friend class PhysicsWorld;
    friend class ContactTracker;

    std::uint64_t fullDigest() const {
        return digest(digest(geometryDigest(), offset_.x), offset_.y);
    }
    // Whether the fixtures are as the fields say; asked again only when the fields' version has
    // moved since it was last so, as nothing else changes either side.
    bool builtAsIs() const {
        return isTrigger_ == builtTrigger_ && friction_ == builtFriction_ &&
               bounciness_ == builtBounciness_ && density_ == builtDensity_ &&
               fullDigest() == builtDigest_;
    }
    void changedNow();

    Vec2 offset_;
    bool isTrigger_ = false;
    float friction_ = 0.4f;
    float bounciness_ = 0;
    float density_ = 1;

    // Kept by the physics world.
    PhysicsWorld* world_ = nullptr;
    std::uint32_t id_;
    std::size_t worldIndex_ = physics::kUnlisted;
    bool live_ = false;
    bool queued_ = false;
    Body* owner_ = nullptr;      // the body it belongs to; null for scenery
    b2Body* ownBody_ = nullptr;  // the static body that carries scenery
    std::vector<b2Fixture*> fixtures_;
    PoseMark pose_;  // of its transforms up to its body's object (or the root)
    std::uint64_t builtDigest_ = 0;
    std::uint64_t builtAtVersion_ = ~std::uint64_t{0};  // fieldsVersion() when last built as is
    Vec2 builtScale_{1, 1};
    bool builtTrigger_ = false;
    float builtFriction_ = 0, builtBounciness_ = 0, builtDensity_ = 0;
    std::vector<std::uint32_t> pairs_;  // its entries in the contact tracker
    ReceiverCache receivers_;
    std::uint64_t heardAtEpoch_ = 0;  // the engine's components epoch when receivers_ was checked
    std::uint64_t heardInBatch_ = 0;
    std::uint32_t hooks_ = 0xffffffffu;  // declared by the behaviours that hear it, as last seen
};

}  // namespace nl
