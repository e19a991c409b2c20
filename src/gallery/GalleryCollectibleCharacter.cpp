/*
 * Cuts one character's list of pieces into pages of a fixed number of slots, counting a partly
 * filled last page as a whole one.
 */
#include "gallery/GalleryCollectibleCharacter.h"

#include <cmath>

namespace nl {

int GalleryCollectibleCharacter::GetPageCount(int numPerPage) const {
    if (numPerPage <= 0) return 0;
    return static_cast<int>(
        std::ceil(static_cast<float>(GalleryCollectibleCount()) / static_cast<float>(numPerPage)));
}

std::vector<GalleryCollectible> GalleryCollectibleCharacter::GetPageCollectibles(
    int pageIndex, int numPerPage) const {
    std::vector<GalleryCollectible> page(static_cast<std::size_t>(std::max(numPerPage, 0)));
    for (int i = 0; i < numPerPage; ++i) {
        // With 6 per page, slot 2 of page 1 is piece 8; if the character has only 8 pieces, that
        // slot stays empty.
        int at = pageIndex * numPerPage + i;
        if (at >= 0 && at < GalleryCollectibleCount())
            page[static_cast<std::size_t>(i)] = galleryCollectibles[static_cast<std::size_t>(at)];
    }
    return page;
}

}  // namespace nl
