/*
 * Finds the player once, on the first frame, and then turns held arrow keys into calls of its move
 * methods. Those set the velocity outright, so a held key renews it every frame.
 */
#include "tilt/InputHandler.h"

#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"
#include "tilt/PlayerController.h"

namespace nl {

NL_COMPONENT(InputHandler);

void InputHandler::onFirstFrame() {
    // Without an object tagged "Player" the reference stays null and onFrame does nothing.
    go_Player = engine().findWithTag("Player");
    playerController = go_Player ? go_Player->getComponent<PlayerController>() : nullptr;
}

void InputHandler::onFrame() {
    Input* input = engine().system<Input>();
    PlayerController* pc = playerController.get();
    if (!input || !pc) return;
    // Each overwrites the one before, so with several keys held the last wins.
    if (input->key(Key::RightArrow)) pc->MoveRight();
    if (input->key(Key::LeftArrow)) pc->MoveLeft();
    if (input->key(Key::UpArrow)) pc->MoveUp();
    if (input->key(Key::DownArrow)) pc->MoveDown();
}

}  // namespace nl
