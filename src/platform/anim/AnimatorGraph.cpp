/*
 * Turns the JSON of one animation file into a graph whose parts point at each other by position in
 * its vectors, and looks those positions up by name. Parsing follows a fixed order, because names
 * are resolved against what earlier steps stored: parameters and clips, then the states' names,
 * then transitions. The whole graph is given up when the root is no object or when no state can be
 * read.
 */
#include "platform/anim/AnimatorGraph.h"

#include "platform/anim/AnimatorGraphReader.h"

namespace nl {

int AnimatorGraph::parameterIndex(std::string_view n) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == n) return static_cast<int>(i);
    return -1;
}

int AnimatorGraph::stateIndex(std::string_view n) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == n) return static_cast<int>(i);
    return -1;
}

const AnimationClip* AnimatorGraph::clipOf(int state) const {
    // The -1 of a failed stateIndex lands here too, so a lookup result can be passed on unchecked.
    if (state < 0 || state >= static_cast<int>(states.size())) return nullptr;
    int c = states[static_cast<std::size_t>(state)].clip;
    return c < 0 ? nullptr : &clips[static_cast<std::size_t>(c)];
}

std::unique_ptr<AnimatorGraph> AnimatorGraph::parse(const std::string& name,
                                                    const std::string& file,
                                                    const nlohmann::json& j,
                                                    const AnimationCurve::Report& report) {
    if (!j.is_object()) {
        report("(file)", "an animation file must be a JSON object");
        return nullptr;
    }
    auto c = std::make_unique<AnimatorGraph>();
    c->name = name;
    c->file = file;
    AnimatorGraphReader read(*c, report);
    if (auto p = j.find("parameters"); p != j.end()) read.parameters(*p);
    if (auto clips = j.find("clips"); clips != j.end()) read.clips(*clips);
    auto states = j.find("states");
    if (states == j.end() || !states->is_array() || states->empty()) {
        report("states", "an animation file needs a list of states");
        return nullptr;
    }
    read.stateNames(*states);
    // The list had entries, but each may have been refused for want of a name, and defaultState 0
    // needs a first state.
    if (c->states.empty()) return nullptr;
    read.stateTransitions();
    if (auto any = j.find("anyState"); any != j.end())
        c->anyState = read.transitions(*any, "anyState");
    if (auto d = j.find("defaultState"); d != j.end()) {
        // A value that is no string becomes -1, like an unknown name, so both fall back to state
        // 0.
        c->defaultState = d->is_string() ? c->stateIndex(d->get<std::string>()) : -1;
        if (c->defaultState < 0) {
            report("defaultState", "no such state; the first state is the default");
            c->defaultState = 0;
        }
    }
    return c;
}

}  // namespace nl
