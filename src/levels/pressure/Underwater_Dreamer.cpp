/*
 * Registers the marker component, which adds no behaviour of its own.
 */
#include "levels/pressure/Underwater_Dreamer.h"

#include "platform/core/TypeRegistry.h"

namespace nl {

NL_COMPONENT(Underwater_Dreamer);

}  // namespace nl
