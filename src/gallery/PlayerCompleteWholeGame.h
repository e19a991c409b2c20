#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// The end point of the whole game: the player who reaches it becomes a star and eases onto it,
// and the thank-you screen shows.
class PlayerCompleteWholeGame : public Behaviour {
public:
    Ref<SceneObject> ThankyouCanvas;
    Ref<SceneObject> HomeButton;  // the ending's own way home, hidden while the panel offers one
    bool touched = false;
    bool lerping = false;

    static void describe(Describe<PlayerCompleteWholeGame>& d);

    void onTriggerEnter(Collider& other) override;
    void onFrame() override;
};

}  // namespace nl
