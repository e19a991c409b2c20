/*
 * Converts the tilt settings to and from an NRBF document through the field list in the header.
 */
#include "tilt/TiltSensitivityData.h"

#include <cmath>

namespace nl {

NrbfDocument TiltSensitivityData::toNrbf(const std::string& libraryName) const {
    return NrbfRecord::write(*this, libraryName);
}

SaveResult<TiltSensitivityData> TiltSensitivityData::fromNrbf(const NrbfDocument& doc) {
    auto out = NrbfRecord::read<TiltSensitivityData>(doc);
    // A failed read is returned as it is; only settings that were read are checked for finite
    // values.
    if (out && (!std::isfinite(out->Sensitivity) || !std::isfinite(out->NeutralPhoneAngle)))
        return SaveResult<TiltSensitivityData>::failure(
            "the tilt settings hold a value that is not a finite number");
    return out;
}

}  // namespace nl
