#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/save/NrbfRecord.h"
#include "platform/save/SaveResult.h"

namespace nl {

// The saved progress of one dream house.
class VignetteData {
public:
    static constexpr const char* ClassName = "VignetteData";

    std::int32_t state = 0;      // written as 0 and not taken over when loading
    std::int32_t miniLevel = 0;  // how many of the house's levels, from the first, have been won

    static auto nrbfFields() {
        return std::tuple{NrbfField{"state", &VignetteData::state},
                          NrbfField{"miniLevel", &VignetteData::miniLevel}};
    }

    // The class metadata, to be shared by every instance written into one document (the
    // stream then describes the class once).
    static std::size_t addClassInfo(NrbfDocument& doc, const std::string& libraryName);
    NrbfValue addTo(NrbfDocument& doc, std::size_t classInfo) const;
    static SaveResult<VignetteData> fromNrbf(const NrbfDocument& doc, const NrbfValue& value);

    bool operator==(const VignetteData&) const = default;
};

}  // namespace nl
