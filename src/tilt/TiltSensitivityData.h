#pragma once
#include <string>

#include "platform/core/Describe.h"
#include "platform/save/NrbfRecord.h"
#include "platform/save/SaveResult.h"

namespace nl {

// The user's tilt settings.
class TiltSensitivityData {
public:
    static constexpr const char* ClassName = "TiltSensitivityData";

    static constexpr float kNeutralPhoneAngleMin = 0.0f;   // degrees: flat
    static constexpr float kNeutralPhoneAngleMax = 90.0f;  // upright

    float Sensitivity = 1.5707964f;   // pi/2: gain applied to the tilt angle
    float NeutralPhoneAngle = 70.0f;  // degrees from flat, holding upright; kept in 0 to 90
    bool HoldingUprightEnabled = false;

    static auto nrbfFields() {
        return std::tuple{
            NrbfField{"Sensitivity", &TiltSensitivityData::Sensitivity},
            NrbfField{"NeutralPhoneAngle", &TiltSensitivityData::NeutralPhoneAngle},
            NrbfField{"HoldingUprightEnabled", &TiltSensitivityData::HoldingUprightEnabled}};
    }

    // The whole stream with this record as its root; `libraryName` is the game's library.
    NrbfDocument toNrbf(const std::string& libraryName) const;
    // Settings that are not finite numbers are refused: no save of the game holds them, and
    // they would turn every steering value into NaN.
    static SaveResult<TiltSensitivityData> fromNrbf(const NrbfDocument& doc);

    bool operator==(const TiltSensitivityData&) const = default;

    // The settings authored on the settings canvas, used until a file holds the user's own.
    static void describe(Describe<TiltSensitivityData>& d) {
        NL_FIELDS(d, Sensitivity, NeutralPhoneAngle, HoldingUprightEnabled);
    }
};

}  // namespace nl
