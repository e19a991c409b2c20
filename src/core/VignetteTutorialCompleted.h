#pragma once
#include <string>

#include "platform/save/NrbfRecord.h"

namespace nl {

// Whether the dream-map tutorial has been completed.
class VignetteTutorialCompleted {
public:
    static constexpr const char* ClassName = "VignetteTutorialCompleted";

    bool completed = false;

    static auto nrbfFields() {
        return std::tuple{NrbfField{"completed", &VignetteTutorialCompleted::completed}};
    }
    // The whole stream with this record as its root; `libraryName` is the game's library.
    NrbfDocument toNrbf(const std::string& libraryName) const {
        return NrbfRecord::write(*this, libraryName);
    }
    static SaveResult<VignetteTutorialCompleted> fromNrbf(const NrbfDocument& doc) {
        return NrbfRecord::read<VignetteTutorialCompleted>(doc);
    }

    bool operator==(const VignetteTutorialCompleted&) const = default;
};

}  // namespace nl
