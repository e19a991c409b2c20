#pragma once
#include "gallery/GalleryCollectible.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "platform/core/Vec3.h"

namespace nl {

// A gallery piece lying in a dream as a closed envelope. The player's touch records it at once;
// the envelope's "Open" animation ends by calling EnvelopeOpened, and the picture then flies to
// the player on a bow, shrinking, and is gone on arrival. A child named "Picture" with a sprite
// shows the piece's own drawing once the envelope is open.
class GalleryCollectibleTrigger : public Behaviour {
public:
    GalleryCollectible collectible;
    float lerpSpeed = 4;
    float arcMult = 0.4f;
    Event<> onCollected;
    bool isCollected = false;
    bool lerping = false;
    float lerpTimer = 0, lerpTime = 0;
    Vec3 arcOffset{}, lerpStart{}, startScale{};

    static void describe(Describe<GalleryCollectibleTrigger>& d);

    const std::string& CollectibleTag() const { return collectible.CollectibleTag(); }

    void onCreate() override;
    void onTriggerEnter(Collider& other) override;
    void onFrame() override;
    void EnvelopeOpened();
    float GetParabolicT() const;
};

}  // namespace nl
