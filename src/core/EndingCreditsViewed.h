#pragma once
#include <string>

#include "platform/save/NrbfRecord.h"

namespace nl {

// Whether the ending credits have been seen.
class EndingCreditsViewed {
public:
    static constexpr const char* ClassName = "EndingCreditsViewed";

    bool viewed = false;

    static auto nrbfFields() {
        return std::tuple{NrbfField{"viewed", &EndingCreditsViewed::viewed}};
    }
    // The whole stream with this record as its root; `libraryName` is the game's library.
    NrbfDocument toNrbf(const std::string& libraryName) const {
        return NrbfRecord::write(*this, libraryName);
    }
    static SaveResult<EndingCreditsViewed> fromNrbf(const NrbfDocument& doc) {
        return NrbfRecord::read<EndingCreditsViewed>(doc);
    }

    bool operator==(const EndingCreditsViewed&) const = default;
};

}  // namespace nl
