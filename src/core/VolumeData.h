#pragma once
#include <cmath>
#include <string>

#include "platform/save/NrbfRecord.h"

namespace nl {

// The player's sound volume: the mixer's exposed "Volume", in decibels (0 is full).
class VolumeData {
public:
    static constexpr const char* ClassName = "VolumeData";

    float Volume = 0;

    static auto nrbfFields() { return std::tuple{NrbfField{"Volume", &VolumeData::Volume}}; }
    // The whole stream with this record as its root; `libraryName` is the game's library.
    NrbfDocument toNrbf(const std::string& libraryName) const {
        return NrbfRecord::write(*this, libraryName);
    }
    // A volume that is no finite number is refused: the mixer would read it as silence.
    static SaveResult<VolumeData> fromNrbf(const NrbfDocument& doc) {
        auto out = NrbfRecord::read<VolumeData>(doc);
        if (out && !std::isfinite(out->Volume))
            return SaveResult<VolumeData>::failure("the volume is not a finite number");
        return out;
    }

    bool operator==(const VolumeData&) const = default;
};

}  // namespace nl
