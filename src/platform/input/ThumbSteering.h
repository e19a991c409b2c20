#pragma once
#include <functional>
#include <map>
#include <optional>

#include "platform/core/Vec2.h"

namespace nl {

class Input;

// A phone's touches on their way to the game while a thumb may steer. A finger put down on one of
// the game's controls (a button, a slider) is a touch as ever. The first finger put down anywhere
// else is the thumb: held there or dragged, it steers as a tilt, by how far it has moved from
// where it went down, and the game never sees it; lifted quickly without going far, it was a tap,
// and the game sees a tap where it went down. While touch does not steer, every finger is a touch.
//
// Positions come in both forms: CSS px with y down (how far a thumb went, whatever the screen's
// density) and the game's screen pixels (where the touch is for the game).
class ThumbSteering {
public:
    // A tap lifts within this time...
    static constexpr double kTapMs = 250;
    // ... and never goes farther than this from where it went down: a thumb rolls a few pixels on
    // the glass as it taps, and a steering drag soon goes well past this (full tilt is a third of
    // the screen's height, 130 CSS px on a phone in landscape, so this is under a tenth of it).
    static constexpr float kTapReach = 10;
    // The drag, as a share of the screen's height, that is full tilt.
    static constexpr float kFullTiltShare = 1.0f / 3.0f;

    struct Point {
        long id = 0;  // the platform's touch identifier
        Vec2 css;
        Vec2 screen;
    };

    explicit ThumbSteering(Input& input) : input_(input) {}

    // Whether the thumb steers; turned off, a thumb down is let go without a tap.
    void setOn(bool on);
    bool on() const { return on_; }
    // Whether one of the game's controls is under a point (screen pixels).
    void setControlTest(std::function<bool(Vec2)> test) { isControl_ = std::move(test); }

    void down(const Point& p, double ms);
    void move(const Point& p);
    void up(const Point& p, double ms);
    void cancel(long id);
    // Every finger gone (the page lost the focus).
    void releaseAll();

    // The steering of the thumb at `ms`, -1 to 1 on each axis with y up, for a screen `cssHeight`
    // high; none while no thumb steers. A thumb down steers once it is no tap any more: gone far,
    // or held past the tap's time.
    std::optional<Vec2> drag(double ms, float cssHeight);
    // Where the steering thumb is (CSS px), for the ring under it.
    std::optional<Vec2> steeringAt() const;

private:
    struct Thumb {
        long id;
        Vec2 from, at;    // CSS px
        Vec2 screenFrom;  // where a tap lands
        double downMs;
        bool steering = false;
    };

    bool tap(const Thumb& t, double ms) const;

    Input& input_;
    bool on_ = false;
    std::function<bool(Vec2)> isControl_;
    std::optional<Thumb> thumb_;
    std::map<long, int> fingers_;  // touches the game sees: the platform's id to the game's
    int nextFinger_ = 1;
};

}  // namespace nl
