#pragma once
#include <algorithm>
#include <vector>

#include "platform/core/Vec3.h"

namespace nl {

// The readings taken while the player holds still for "Level here": their average is the rest
// pose, and their spread (the farthest reading from the average, in g) says whether the phone
// was held still enough for that average to mean anything.
class RestPoseMeasurement {
public:
    void add(Vec3 reading) { readings_.push_back(reading); }
    bool empty() const { return readings_.empty(); }

    Vec3 average() const {
        Vec3 sum;
        for (Vec3 r : readings_)
            sum += r;
        return readings_.empty() ? sum : sum / static_cast<float>(readings_.size());
    }
    float spread() const {
        Vec3 mean = average();
        float widest = 0;
        for (Vec3 r : readings_)
            widest = std::max(widest, Vec3::distance(r, mean));
        return widest;
    }

private:
    std::vector<Vec3> readings_;
};

}  // namespace nl
