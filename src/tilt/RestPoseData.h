#pragma once
#include <string>

#include "platform/core/Describe.h"
#include "platform/core/Vec3.h"
#include "platform/save/NrbfRecord.h"
#include "platform/save/SaveResult.h"

namespace nl {

// The player's rest pose (the gravity read while holding still at "Level here", straight down for
// flat) and whether the game may vibrate. Saved beside the tilt settings, in a file of its own so
// that theirs keeps its format.
class RestPoseData {
public:
    static constexpr const char* ClassName = "RestPoseData";

    float GravityX = 0;
    float GravityY = 0;
    float GravityZ = -1;
    bool VibrationEnabled = true;

    static auto nrbfFields() {
        return std::tuple{NrbfField{"GravityX", &RestPoseData::GravityX},
                          NrbfField{"GravityY", &RestPoseData::GravityY},
                          NrbfField{"GravityZ", &RestPoseData::GravityZ},
                          NrbfField{"VibrationEnabled", &RestPoseData::VibrationEnabled}};
    }

    Vec3 Gravity() const { return {GravityX, GravityY, GravityZ}; }
    void SetGravity(Vec3 g) {
        GravityX = g.x;
        GravityY = g.y;
        GravityZ = g.z;
    }

    NrbfDocument toNrbf(const std::string& libraryName) const;
    // A gravity that is not finite or has no direction cannot be levelled: the file is refused.
    static SaveResult<RestPoseData> fromNrbf(const NrbfDocument& doc);

    bool operator==(const RestPoseData&) const = default;

    // Shown with the settings canvas for debugging; the file's copy replaces it at the first frame.
    static void describe(Describe<RestPoseData>& d) {
        NL_FIELDS(d, GravityX, GravityY, GravityZ, VibrationEnabled);
    }
};

}  // namespace nl
