/*
 * Registers the component type and adds no behaviour of its own.
 */
#include "actors/PlayerCarryingCube.h"

#include "platform/core/TypeRegistry.h"

namespace nl {

NL_COMPONENT(PlayerCarryingCube);

}  // namespace nl
