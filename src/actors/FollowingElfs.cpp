/*
 * Each frame moves the object part of the way to its target, or leaves it alone when there is
 * none.
 */
#include "actors/FollowingElfs.h"

#include <algorithm>

#include "platform/core/TypeRegistry.h"

namespace nl {

NL_COMPONENT(FollowingElfs);

void FollowingElfs::describe(Describe<FollowingElfs>& d) {
    NL_FIELDS(d, FollowingPos, LerpSpeed);
}

void FollowingElfs::onFrame() {
    SceneObject* target = FollowingPos.get();
    if (!target) return;
    Vec2 from = transform().position().xy();
    Vec2 to = target->transform().position().xy();
    // A share of 0.25 turns a gap of 8 into 6, then 4.5; clamping to 1 prevents overshooting.
    float share = std::clamp(LerpSpeed, 0.0f, 1.0f);
    transform().setPosition(Vec3(from + (to - from) * share, 0));
}

}  // namespace nl
