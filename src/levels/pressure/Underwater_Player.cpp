/*
 * Registers the marker component, which adds no behaviour of its own.
 */
#include "levels/pressure/Underwater_Player.h"

#include "platform/core/TypeRegistry.h"

namespace nl {

NL_COMPONENT(Underwater_Player);

}  // namespace nl
