#pragma once
#include <string>

#include "platform/save/NrbfRecord.h"

namespace nl {

// Whether the tilt lesson of a first start has been won once. It has a file of its own: the
// dream map's tutorial flag says nothing about the lesson, which comes before the map.
class OnboardingCompleted {
public:
    static constexpr const char* ClassName = "OnboardingCompleted";

    bool completed = false;

    static auto nrbfFields() {
        return std::tuple{NrbfField{"completed", &OnboardingCompleted::completed}};
    }
    // The whole stream with this record as its root; `libraryName` is the game's library.
    NrbfDocument toNrbf(const std::string& libraryName) const {
        return NrbfRecord::write(*this, libraryName);
    }
    static SaveResult<OnboardingCompleted> fromNrbf(const NrbfDocument& doc) {
        return NrbfRecord::read<OnboardingCompleted>(doc);
    }

    bool operator==(const OnboardingCompleted&) const = default;
};

}  // namespace nl
