/*
 * Looks through the scene anew on each call for the nearest uncollected gallery piece and steers
 * the player at it.
 */
#include "autoplay/GalleryPickup.h"

#include "actors/Player.h"
#include "autoplay/PilotHand.h"
#include "gallery/GalleryCollectibleTrigger.h"
#include "gallery/GalleryManager.h"
#include "platform/core/Engine.h"

namespace nl {

std::optional<Vec2> GalleryPickup::left(Engine& engine, Vec2 from) {
    std::optional<Vec2> best;
    if (!GalleryManager::Instance()) return best;  // a scene opened on its own keeps no piece
    for (GalleryCollectibleTrigger* piece : engine.findComponents<GalleryCollectibleTrigger>()) {
        // Either flag rules a piece out, the trigger's own or its collectible's.
        if (piece->isCollected || piece->collectible.IsCollected()) continue;
        Vec2 at = piece->transform().position().xy();
        if (!best || Vec2::distance(at, from) < Vec2::distance(*best, from)) best = at;
    }
    return best;
}

bool GalleryPickup::fetch(PilotHand& hand) {
    Player* player = PilotHand::freePlayer();
    if (!player) return false;
    std::optional<Vec2> piece = left(hand.engine(), player->transform().position().xy());
    if (!piece) return false;
    // A reach of 0 keeps the tilt on up to the piece itself instead of going flat just short of
    // it.
    hand.steer(*piece, 0);
    return true;
}

}  // namespace nl
