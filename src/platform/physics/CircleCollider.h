#pragma once
#include "platform/physics/Collider.h"

namespace nl {

// A circle of `radius` about the offset; the larger of its object's x and y scales scales it.
class CircleCollider : public Collider {
public:
    static void describe(Describe<CircleCollider>& d);
    float radius() const { return radius_; }
    void setRadius(float radius);

protected:
    void buildShapes(const ShapeFrame& frame, ShapeList& out) const override;
    std::uint64_t geometryDigest() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace nl
