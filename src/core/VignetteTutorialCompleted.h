#pragma once
#include <string>

#include "platform/save/NrbfDocument.h"
#include "platform/save/SaveResult.h"

namespace nl {

// Whether the dream-map tutorial has been completed.
class VignetteTutorialCompleted {
public:
    static constexpr const char* ClassName = "VignetteTutorialCompleted";

    bool completed = false;

    // The whole stream with this record as its root; `libraryName` is the game's library.
    NrbfDocument toNrbf(const std::string& libraryName) const;
    static SaveResult<VignetteTutorialCompleted> fromNrbf(const NrbfDocument& doc);

    bool operator==(const VignetteTutorialCompleted&) const = default;
};

}  // namespace nl
