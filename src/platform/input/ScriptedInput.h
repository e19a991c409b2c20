#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/input/TiltEmulator.h"

namespace nl {

class Input;

// A timeline of input for headless runs (`--input FILE`): a JSON list of events, each applied
// before the hooks of its frame. docs/controls.md describes the format; in short:
//
//   [ { "frame": 1,   "tiltAngles": [30, 0] },                 // roll right 30°, no pitch
//     { "time": 0.5,  "tilt": [0, 0.5, -0.87] },               // the reading itself, in g
//     { "frame": 60,  "key": "Escape" },                       // a tap: down now, up next frame
//     { "frame": 61,  "key": "RightArrow", "action": "press" },
//     { "frame": 90,  "key": "RightArrow", "action": "release" },
//     { "frame": 100, "click": true, "viewport": [0.5, 0.5] }, // the primary mouse button
//     { "frame": 120, "touch": 1, "phase": "began", "position": [200, 300] },
//     { "frame": 130, "tap": true, "viewport": [0.9, 0.1] } ]  // finger 0, down and up
//
// "time" is in seconds of the run's fixed clock: an event at time t applies before frame
// 1 + floor(t / frame duration). Positions are pixels from the bottom left ("position") or
// fractions of the screen ("viewport"). A malformed entry is reported and left out.
//
// W/A/S/D tilt the phone as they do on a desktop keyboard: while the keys' stick is off centre
// its tilt stands in for the scripted reading, which comes back once the stick is in the middle.
class ScriptedInput {
public:
    // Far above any timeline written by hand or by a recorder; a bigger file is refused unread.
    static constexpr std::size_t kMaxFileSize = 16 * 1024 * 1024;

    // Null (and an error in the log) if the file cannot be read or is not a list of events.
    static std::unique_ptr<ScriptedInput> load(const std::string& path, float frameSeconds);
    static std::unique_ptr<ScriptedInput> parse(const nlohmann::json& document, float frameSeconds,
                                                const std::string& source);

    // Applies the events due at or before `frame` (1-based) that have not been applied yet.
    void apply(Input& input, std::uint64_t frame);
    // Moves the keyboard's tilt on by `dt` seconds, from the W/A/S/D keys the input holds.
    void steerByKeys(Input& input, float dt);
    std::size_t eventCount() const { return events_.size(); }

private:
    struct Event {
        std::uint64_t frame;
        std::size_t order;
        std::function<void(Input&)> run;
    };
    std::vector<Event> events_;
    std::size_t next_ = 0;
    TiltEmulator keys_;
    Vec3 scripted_{0, 0, -1};  // the reading the timeline set, to come back to after the keys
    Vec3 keyed_{0, 0, -1};     // the keys' last reading
};

}  // namespace nl
