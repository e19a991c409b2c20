#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/FieldTraits.h"

namespace nl {

// One picture of the gallery: its key among all pieces and the drawing shown full size. The
// pictures are content (content/gallery.json); scenes and templates name a piece by its tag, and
// an empty tag is no piece.
class GalleryCollectible {
public:
    std::string collectibleTag;
    std::string bigSprite;
    std::string foundIn;  // where a player finds it, said on its locked slot

    const std::string& CollectibleTag() const { return collectibleTag; }
    const std::string& BigSprite() const { return bigSprite; }
    const std::string& FoundIn() const { return foundIn; }
    bool IsCollected() const;
    bool empty() const { return collectibleTag.empty(); }

    // The piece of that tag in content/gallery.json; null if there is none.
    static const GalleryCollectible* find(const std::string& tag);
    // Every piece of content/gallery.json, in the file's order.
    static const std::vector<GalleryCollectible>& all();

    bool operator==(const GalleryCollectible&) const = default;
};

template <>
struct FieldTraits<GalleryCollectible> {
    static bool load(const nlohmann::json& j, GalleryCollectible& v, FieldContext& c);
    static nlohmann::json dump(const GalleryCollectible& v);
};

}  // namespace nl
