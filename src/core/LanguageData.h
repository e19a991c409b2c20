#pragma once
#include <string>

#include "platform/save/NrbfDocument.h"
#include "platform/save/SaveResult.h"

namespace nl {

// The language the player chose in the main menu ("de", "pt_BR"; "en" for English), in a file of
// its own beside the other settings. Without the file the game follows the device's language.
class LanguageData {
public:
    static constexpr const char* ClassName = "LanguageData";

    std::string Language = "en";

    NrbfDocument toNrbf(const std::string& libraryName) const;
    // A language that is no short code of letters and '_' is refused: it names a file.
    static SaveResult<LanguageData> fromNrbf(const NrbfDocument& doc);

    bool operator==(const LanguageData&) const = default;
};

}  // namespace nl
