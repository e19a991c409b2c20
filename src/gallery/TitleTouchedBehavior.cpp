/*
 * Answers the player's first touch by cloning the firework at its place and sending the same
 * "Transformation" trigger to the title and the gallery piece.
 */
#include "gallery/TitleTouchedBehavior.h"

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider.h"

namespace nl {

NL_COMPONENT(TitleTouchedBehavior);

void TitleTouchedBehavior::describe(Describe<TitleTouchedBehavior>& d) {
    NL_FIELDS(d, Firework, FXPos, GalleryPiece);
}

void TitleTouchedBehavior::onTriggerEnter(Collider& other) {
    if (touched || other.object().tag() != "Player") return;
    SceneObject* firework = Firework.get();
    SceneObject* at = FXPos.get();
    // Both are needed; if one is missing a warning is logged and the transformation still runs.
    if (firework && at)
        engine().clone(*firework, at->transform().position(), at->transform().rotation());
    else
        Log::warning("The title \"" + object().path() + "\" has no firework or no place for it.");
    if (Animator* animator = getComponent<Animator>()) animator->setTrigger("Transformation");
    // If the piece's envelope opens this way, GalleryCollectibleTrigger::EnvelopeOpened records it
    // without a touch.
    if (SceneObject* piece = GalleryPiece.get())
        if (Animator* animator = piece->getComponent<Animator>())
            animator->setTrigger("Transformation");
    touched = true;
}

}  // namespace nl
