#pragma once
#include <string>

#include "platform/core/Describe.h"
#include "platform/save/NrbfRecord.h"
#include "platform/save/SaveResult.h"

namespace nl {

// Steering by a dragged thumb on a phone: whether the player chose it on or off (until they do,
// touch steers only where no motion sensor answers), and whether they have been told that the
// thumb steers. Saved beside the tilt settings, in a file of its own so that theirs keeps its
// format.
class TouchSteeringData {
public:
    static constexpr const char* ClassName = "TouchSteeringData";

    bool TouchSteeringChosen = false;
    bool TouchSteeringEnabled = false;
    bool TouchSteeringTold = false;

    static auto nrbfFields() {
        return std::tuple{
            NrbfField{"TouchSteeringChosen", &TouchSteeringData::TouchSteeringChosen},
            NrbfField{"TouchSteeringEnabled", &TouchSteeringData::TouchSteeringEnabled},
            NrbfField{"TouchSteeringTold", &TouchSteeringData::TouchSteeringTold}};
    }

    NrbfDocument toNrbf(const std::string& libraryName) const {
        return NrbfRecord::write(*this, libraryName);
    }
    static SaveResult<TouchSteeringData> fromNrbf(const NrbfDocument& doc) {
        return NrbfRecord::read<TouchSteeringData>(doc);
    }

    bool operator==(const TouchSteeringData&) const = default;

    // Shown with the settings canvas for debugging; the file's copy replaces it at the first frame.
    static void describe(Describe<TouchSteeringData>& d) {
        NL_FIELDS(d, TouchSteeringChosen, TouchSteeringEnabled, TouchSteeringTold);
    }
};

}  // namespace nl
