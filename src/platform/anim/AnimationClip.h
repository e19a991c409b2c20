#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/core/OpArg.h"

namespace nl {

// At its time in a clip, calls the named operation of every behaviour of the animator's object
// that has one, with the optional argument.
struct AnimationEvent {
    float time = 0;
    std::string operation;
    OpArg argument;
};

// Curves and events over a length of time:
//   { "length": seconds (default: the last key or event), "loop": bool,
//     "curves": [curve...], "events": [{ "time": s, "operation": "Name", "argument": v }] }
class AnimationClip {
public:
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEvent> events;  // in time order

    // The time within the clip after `seconds` of playing.
    double clipTime(double seconds) const;

    static std::optional<AnimationClip> parse(const std::string& name, const nlohmann::json& j,
                                              const std::string& where,
                                              const AnimationCurve::Report& report);
};

}  // namespace nl
