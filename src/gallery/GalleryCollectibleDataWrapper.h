#pragma once
#include <string>
#include <vector>

#include "platform/save/NrbfDocument.h"
#include "platform/save/SaveResult.h"

namespace nl {

// The collected gallery pieces. The gallery store keeps one and names the type as its own
// nested record (`GalleryManager::GalleryCollectibleDataWrapper`, an alias of this class); the
// stream knows it by that nested name.
class GalleryCollectibleDataWrapper {
public:
    static constexpr const char* ClassName = "GalleryManager+GalleryCollectibleDataWrapper";

    std::vector<std::string> data;  // the pieces' tags, in the order collected, no repeats

    // The whole stream with this record as its root; `libraryName` is the game's library.
    NrbfDocument toNrbf(const std::string& libraryName) const;
    // With `skipped`, items that are not strings are left out and described there.
    static SaveResult<GalleryCollectibleDataWrapper> fromNrbf(
        const NrbfDocument& doc, std::vector<std::string>* skipped = nullptr);

    bool operator==(const GalleryCollectibleDataWrapper&) const = default;
};

}  // namespace nl
