#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace nl {

enum class ParameterKind { Trigger, Bool, Int };

struct AnimatorParameter {
    std::string name;
    ParameterKind kind = ParameterKind::Trigger;
    int defaultValue = 0;
};

struct TransitionCondition {
    enum class Mode { If, IfNot, Equals, NotEquals, Greater, Less };
    int parameter = 0;
    Mode mode = Mode::If;
    int value = 0;
};

struct AnimatorTransition {
    int to = 0;
    std::vector<TransitionCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;   // in lengths of the state's clip
    bool toSelf = false;  // an any-state transition that may restart the state it leaves
};

struct AnimatorState {
    std::string name;
    int clip = -1;  // -1: no clip (the state lasts no time)
    float speed = 1;
    std::vector<AnimatorTransition> transitions;
};

// A state graph from content/animations/NAME.json:
//   { "parameters": { "Die": "trigger", "enableSpawnFX": { "type": "bool", "default": true },
//                     "Happiness": "int" },
//     "defaultState": "Spawn" (default: the first state),
//     "states": [{ "name", "clip", "speed", "transitions": [transition...] }],
//     "anyState": [transition...],
//     "clips": { name: clip... } }
// A transition is { "to": state, "when": [condition...], "exitTime": e, "toSelf": bool }: it is
// taken when every condition holds and, with an exit time, once the state has played e lengths of
// its clip (for a looping clip with e < 1: each time a pass reaches e). A condition is "Name" (a
// trigger is set, a bool is true), "!Name" (a bool is false), or { "parameter": "Name", "is":
// bool } or { "parameter": "Name", "equals" | "notEquals" | "greater" | "less": n }.
class AnimatorGraph {
public:
    std::string name;
    std::string file;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyState;
    int defaultState = 0;
    std::size_t propertyCount = 0;

    int parameterIndex(std::string_view n) const;
    int stateIndex(std::string_view n) const;
    const AnimationClip* clipOf(int state) const;

    // Null when the graph cannot be used at all; smaller problems drop the part at fault. Every
    // problem is reported.
    static std::unique_ptr<AnimatorGraph> parse(const std::string& name, const std::string& file,
                                                const nlohmann::json& j,
                                                const AnimationCurve::Report& report);
};

}  // namespace nl
