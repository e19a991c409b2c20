/*
 * Registers an empty component type, without fields, ops or callbacks.
 */
#include "actors/Rotate3DEffect.h"

#include "platform/core/TypeRegistry.h"

namespace nl {

NL_COMPONENT(Rotate3DEffect);

}  // namespace nl
