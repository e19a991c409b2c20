#pragma once
#include <string>
#include <vector>

#include "gallery/GalleryCollectible.h"
#include "platform/core/Describe.h"

namespace nl {

// The pieces of one character (a dreaming child), in the order the gallery shows them. The screen
// names it as its own nested record, `GalleryCanvas::GalleryCollectibleCharacter`.
struct GalleryCollectibleCharacter {
    std::string characterTag;
    std::string title;  // the house the pieces are found in, as its page names it
    std::vector<GalleryCollectible> galleryCollectibles;

    static void describe(Describe<GalleryCollectibleCharacter>& d) {
        NL_FIELDS(d, characterTag, title, galleryCollectibles);
    }

    const std::string& CharacterTag() const { return characterTag; }
    const std::vector<GalleryCollectible>& GalleryCollectibles() const {
        return galleryCollectibles;
    }
    int GalleryCollectibleCount() const { return static_cast<int>(galleryCollectibles.size()); }

    int GetPageCount(int numPerPage) const;
    // numPerPage entries; empty ones past the character's last piece.
    std::vector<GalleryCollectible> GetPageCollectibles(int pageIndex, int numPerPage) const;
};

}  // namespace nl
