#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/anim/AnimatorGraph.h"

namespace nl {

// Reads an animation file into a graph: parameters, clips, states and transitions, reporting
// each problem with its place and leaving out the part at fault.
class AnimatorGraphReader {
public:
    AnimatorGraphReader(AnimatorGraph& c, const AnimationCurve::Report& report)
        : c_(c), report_(report) {}

    void parameters(const nlohmann::json& j);
    void clips(const nlohmann::json& j);
    // States first, by name only, so that transitions may point forward.
    void stateNames(const nlohmann::json& j);
    void stateTransitions();
    std::vector<AnimatorTransition> transitions(const nlohmann::json& j, const std::string& where);

private:
    int clipIndex(const std::string& n) const;
    std::optional<AnimatorTransition> transition(const nlohmann::json& j, const std::string& where);
    std::optional<TransitionCondition> condition(const nlohmann::json& j, const std::string& where);
    static bool modeOf(const nlohmann::json& j, ParameterKind kind, TransitionCondition& c);

    AnimatorGraph& c_;
    const AnimationCurve::Report& report_;
    std::vector<const nlohmann::json*> s_;
};

}  // namespace nl
