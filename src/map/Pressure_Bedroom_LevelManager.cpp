/*
 * Registers this bedroom as a component; the room logic is inherited from BedroomLevelManager.
 */
#include "map/Pressure_Bedroom_LevelManager.h"

#include "platform/core/TypeRegistry.h"

namespace nl {

NL_COMPONENT(Pressure_Bedroom_LevelManager);

}  // namespace nl
