#pragma once
#include "gallery/GalleryCollectible.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// The open window of a completed house's bedroom: back to the dream map, or, from the last house
// while the ending is still owed to the player, on to the ending.
class WindowToVignetteTrigger : public Behaviour {
public:
    bool exitsToCredits = false;
    // The gallery piece that only the ending gives.
    GalleryCollectible endingPiece;

    static void describe(Describe<WindowToVignetteTrigger>& d);

    void onTriggerEnter(Collider& other) override;

    // Whether this window leads to the ending now.
    bool LeadsToTheEnding() const;
    // The ending is owed once the good-and-bad house is completed and until its credits have been
    // seen and its piece collected: the ending's own button may be pressed before either, and
    // the window is the only way back there.
    static bool EndingAwaits(const GalleryCollectible& endingPiece);
};

}  // namespace nl
