#pragma once
#include "gallery/GalleryCollectible.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// Shows the way to the ending on the dream map while the ending is owed to the player (both
// houses done, and its credits unseen or its piece missing): a banner that names the way, and a
// beacon over the house whose window leads there. Nothing else on the map says where it is.
class EndingWayHint : public Behaviour {
public:
    Ref<SceneObject> Banner;
    Ref<SceneObject> Beacon;
    GalleryCollectible endingPiece;

    static void describe(Describe<EndingWayHint>& d);

    // The ending is decided outside the map, so the map's first frame settles it for the visit.
    void onFirstFrame() override;
};

}  // namespace nl
