/*
 * Registers the component and its line, which Player::TakeDamage reads from the enemy.
 */
#include "actors/LossWords.h"

#include "platform/core/TypeRegistry.h"

namespace nl {

NL_COMPONENT(LossWords);

void LossWords::describe(Describe<LossWords>& d) {
    NL_FIELDS(d, line);
}

}  // namespace nl
