/*
 * Handles the tap on the star by cloning the player template at the star's position, with this
 * object's rotation, and then hiding the star.
 */
#include "map/BedroomUI.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

namespace nl {

NL_COMPONENT(BedroomUI);

void BedroomUI::describe(Describe<BedroomUI>& d) {
    NL_FIELDS(d, Player, FlickeringStar);
    d.op("OnClickFlickeringStar", &BedroomUI::OnClickFlickeringStar);
}

void BedroomUI::OnClickFlickeringStar() {
    // A player already in the scene makes the tap do nothing, so repeated taps cannot add a second
    // one.
    if (engine().findWithTag("Player")) return;
    SceneObject* player = Player.get();
    SceneObject* star = FlickeringStar.get();
    if (!player || !star) {
        Log::warning("BedroomUI \"" + object().path() +
                     "\" needs its player template and its flickering star.");
        return;
    }
    engine().clone(*player, star->transform().position(), transform().rotation());
    star->setActive(false);
}

}  // namespace nl
