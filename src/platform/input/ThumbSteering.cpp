/*
 * Sorts fingers into one steering thumb, kept in thumb_, and ordinary touches, kept in fingers_
 * and passed on to Input. down makes that choice, and a finger keeps its role until it is lifted,
 * canceled or let go. The thumb starts as a possible tap; move or drag turns it into steering, and
 * up sends a tap only if neither has.
 */
#include "platform/input/ThumbSteering.h"

#include <algorithm>

#include "platform/input/Input.h"

namespace nl {

void ThumbSteering::setOn(bool on) {
    on_ = on;
    if (!on) thumb_.reset();
}

void ThumbSteering::down(const Point& p, double ms) {
    // A repeated down for a known finger is ignored; otherwise it would replace the game's finger
    // number and leave the first touch without an end.
    if (fingers_.contains(p.id) || (thumb_ && thumb_->id == p.id)) return;
    bool control = isControl_ && isControl_(p.screen);
    // With a thumb already down, a further finger is an ordinary touch.
    if (on_ && !thumb_ && !control) {
        thumb_ = Thumb{p.id, p.css, p.css, p.screen, ms};
        return;
    }
    int finger = fingers_[p.id] = nextFinger_++;
    input_.beginTouch(finger, p.screen);
}

void ThumbSteering::move(const Point& p) {
    if (thumb_ && thumb_->id == p.id) {
        thumb_->at = p.css;
        // Steering is never unset, so a thumb that drags away and comes back does not end as a
        // tap.
        if ((p.css - thumb_->from).length() > kTapReach) thumb_->steering = true;
        return;
    }
    if (auto it = fingers_.find(p.id); it != fingers_.end()) input_.moveTouch(it->second, p.screen);
}

bool ThumbSteering::tap(const Thumb& t, double ms) const {
    return !t.steering && ms - t.downMs <= kTapMs;
}

// A tap reaches the game whole, where the thumb went down: down now, up in the next frame.
void ThumbSteering::up(const Point& p, double ms) {
    if (thumb_ && thumb_->id == p.id) {
        if (tap(*thumb_, ms)) {
            int finger = nextFinger_++;
            input_.beginTouch(finger, thumb_->screenFrom);
            input_.endTouch(finger, thumb_->screenFrom);
        }
        thumb_.reset();
        return;
    }
    if (auto it = fingers_.find(p.id); it != fingers_.end()) {
        input_.endTouch(it->second, p.screen);
        fingers_.erase(it);
    }
}

void ThumbSteering::cancel(long id) {
    if (thumb_ && thumb_->id == id) thumb_.reset();
    if (auto it = fingers_.find(id); it != fingers_.end()) {
        input_.cancelTouch(it->second);
        fingers_.erase(it);
    }
}

void ThumbSteering::releaseAll() {
    thumb_.reset();
    fingers_.clear();
}

std::optional<Vec2> ThumbSteering::drag(double ms, float cssHeight) {
    if (!thumb_) return std::nullopt;
    // Holding still sends no moves, so the time limit takes effect here, when drag is called.
    if (!thumb_->steering && !tap(*thumb_, ms)) thumb_->steering = true;
    if (!thumb_->steering) return std::nullopt;
    // At least 1, so a zero height cannot divide by zero. For a height of 390, full tilt is 130
    // px: 65 px right and 26 px up gives (0.5, 0.2).
    float fullTilt = std::max(1.0f, cssHeight * kFullTiltShare);
    Vec2 d = thumb_->at - thumb_->from;
    return Vec2{d.x / fullTilt, -d.y / fullTilt};
}

std::optional<Vec2> ThumbSteering::steeringAt() const {
    if (!thumb_ || !thumb_->steering) return std::nullopt;
    return thumb_->at;
}

}  // namespace nl
