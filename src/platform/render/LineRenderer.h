#pragma once
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vec3.h"
#include "platform/render/Renderable.h"

namespace nl {

// A line through its points, `width` world units wide, in one colour. The points are world
// positions, or with `useWorldSpace` off positions in the object's own space. Hide the line by
// disabling the component (`setEnabled(false)`), show it by enabling it again.
class LineRenderer : public Renderable {
public:
    std::vector<Vec3> points;
    bool useWorldSpace = true;
    float width = 0.1f;
    Color color;

    static void describe(Describe<LineRenderer>& d);
    void collect(DrawList& list, const CameraView& view) override;

    int positionCount() const { return static_cast<int>(points.size()); }
    void setPositionCount(int count);
    // A point; outside the list, nothing happens (and the origin is read).
    void setPosition(int index, Vec3 point);
    Vec3 position(int index) const;
    void setVisible(bool visible) { setEnabled(visible); }
};

}  // namespace nl
