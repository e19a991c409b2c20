#pragma once
#include <string>

#include "platform/save/NrbfDocument.h"
#include "platform/save/SaveResult.h"

namespace nl {

// Whether the ending credits have been seen.
class EndingCreditsViewed {
public:
    static constexpr const char* ClassName = "EndingCreditsViewed";

    bool viewed = false;

    // The whole stream with this record as its root; `libraryName` is the game's library.
    NrbfDocument toNrbf(const std::string& libraryName) const;
    static SaveResult<EndingCreditsViewed> fromNrbf(const NrbfDocument& doc);

    bool operator==(const EndingCreditsViewed&) const = default;
};

}  // namespace nl
