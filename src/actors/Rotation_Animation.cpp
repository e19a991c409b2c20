/*
 * Multiplies the local rotation by a z turn of speed degrees each frame.
 */
#include "actors/Rotation_Animation.h"

#include "platform/core/TypeRegistry.h"

namespace nl {

NL_COMPONENT(Rotation_Animation);

void Rotation_Animation::onFrame() {
    transform().setLocalRotation(transform().localRotation() * Quat::fromZ(speed));
}

}  // namespace nl
