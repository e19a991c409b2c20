#include "platform/physics/Collision.h"

#include "platform/physics/ContactTracker.h"

namespace nl {

// The tracker is only asked while the report is still being delivered: a copy kept past its hook
// never reaches back into a world that may be gone.
void Collision::settle() const {
    if (settled_) return;
    settled_ = true;
    if (tracker_ && report_ == ContactTracker::liveReport()) tracker_->fill(*this);
}

std::span<const ContactPoint> Collision::contacts() const {
    settle();
    return {points_.data(), static_cast<std::size_t>(pointCount_)};
}

Vec2 Collision::normal() const {
    settle();
    return pointCount_ > 0 ? points_[0].normal : Vec2{};
}

Vec2 Collision::relativeVelocity() const {
    settle();
    return relativeVelocity_;
}

}  // namespace nl
