/*
 * Ends the game at this object: the player's touch sets off the star animation, pauses the player
 * and turns on the easing that onFrame then carries out. This code does not turn the easing off
 * again, so the player stays drawn to this object while it runs.
 */
#include "gallery/PlayerCompleteWholeGame.h"

#include <algorithm>

#include "actors/Player.h"
#include "core/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider.h"

namespace nl {

NL_COMPONENT(PlayerCompleteWholeGame);

void PlayerCompleteWholeGame::describe(Describe<PlayerCompleteWholeGame>& d) {
    NL_FIELDS(d, ThankyouCanvas, HomeButton);
}

void PlayerCompleteWholeGame::onTriggerEnter(Collider& other) {
    GameManager* gm = GameManager::ins.get();
    // Without a GameManager the touch is not used up, and a later one can still start the ending.
    if (other.object().tag() == "Player" && !touched && gm) {
        if (Player* player = gm->player.get())
            if (Animator* animator = player->PlayerAnimator.get())
                animator->setTrigger("BecomeStar");
        touched = true;
        gm->PausePlayer();
        lerping = true;
    }
    if (SceneObject* canvas = ThankyouCanvas.get()) canvas->setActive(true);
    // The panel has a way home of its own: one button, not a second one dimmed behind it.
    if (SceneObject* home = HomeButton.get()) home->setActive(false);
}

void PlayerCompleteWholeGame::onFrame() {
    if (!lerping) return;
    GameManager* gm = GameManager::ins.get();
    Player* player = gm ? gm->player.get() : nullptr;
    if (!player) return;
    // The frame time itself is the share of the remaining way covered: at 0.02 s, a gap of 10
    // shrinks to 9.8, then to 9.604. The clamp keeps a long frame from overshooting.
    float f = std::clamp(engine().time().frameTime(), 0.0f, 1.0f);
    Vec3 from = player->transform().position();
    Vec3 to = transform().position();
    player->transform().setPosition(
        Vec3(from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f, 0));
}

}  // namespace nl
