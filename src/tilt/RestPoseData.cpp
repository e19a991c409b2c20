/*
 * Converts the rest pose to and from its saved record, refusing one that could not be levelled.
 */
#include "tilt/RestPoseData.h"

#include <cmath>

namespace nl {

NrbfDocument RestPoseData::toNrbf(const std::string& libraryName) const {
    return NrbfRecord::write(*this, libraryName);
}

SaveResult<RestPoseData> RestPoseData::fromNrbf(const NrbfDocument& doc) {
    auto out = NrbfRecord::read<RestPoseData>(doc);
    if (!out) return out;
    Vec3 g = out->Gravity();
    // Must come before the length test: NaN < 0.1f is false, so NaN would pass there.
    if (!std::isfinite(g.x) || !std::isfinite(g.y) || !std::isfinite(g.z))
        return SaveResult<RestPoseData>::failure("the rest pose is not made of finite numbers");
    if (g.length() < 0.1f)
        return SaveResult<RestPoseData>::failure("the rest pose has no direction of gravity");
    return out;
}

}  // namespace nl
