#pragma once
#include "platform/physics/Collider.h"

namespace nl {

// A box `size` wide and high, centred on the offset, turned and scaled with its object.
class BoxCollider : public Collider {
public:
    static void describe(Describe<BoxCollider>& d);
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

protected:
    void buildShapes(const ShapeFrame& frame, ShapeList& out) const override;
    std::uint64_t geometryDigest() const override;

private:
    Vec2 size_{1, 1};
};

}  // namespace nl
