/*
 * Reads the physics world's gravity each frame and logs it as one line; without a physics world it
 * logs nothing.
 */
#include "core/DebugPrint.h"

#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/PhysicsWorld.h"

namespace nl {

NL_COMPONENT(DebugPrint);

std::string DebugPrint::Message(Vec2 g) {
    char buf[160];
    // Both halves print the same x and y, so gravity (0, -9.81) shows as (0.00, -9.81) twice.
    std::snprintf(buf, sizeof buf, "Physics 2D gravity (%.2f, %.2f) | 3d (%.2f, %.2f, 0.00)",
                  static_cast<double>(g.x), static_cast<double>(g.y), static_cast<double>(g.x),
                  static_cast<double>(g.y));
    return buf;
}

void DebugPrint::onFrame() {
    if (PhysicsWorld* world = engine().system<PhysicsWorld>()) Log::info(Message(world->gravity()));
}

}  // namespace nl
