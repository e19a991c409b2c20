/*
 * Fills a graph from parsed JSON and turns names into indexes on the way. Conditions look up
 * parameters, states look up clips and transitions look up states, so parameters and clips must be
 * read before stateNames, and stateNames before any transitions. stateNames also leaves pointers
 * into the JSON for stateTransitions, so that JSON must stay alive and unchanged between the two
 * calls. A refused condition or transition travels upward as an empty optional: one bad condition
 * drops its transition, while the transitions beside it stay.
 */
#include "platform/anim/AnimatorGraphReader.h"

#include <map>

namespace nl {

using Mode = TransitionCondition::Mode;

void AnimatorGraphReader::parameters(const nlohmann::json& j) {
    if (!j.is_object()) {
        report_("parameters", "expected { name: \"trigger\" | \"bool\" | \"int\" }");
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        const auto& declared = it.value();
        std::string where = "parameters." + it.key();
        std::string type = declared.is_string()   ? declared.get<std::string>()
                           : declared.is_object() ? declared.value("type", "")
                                                  : "";
        AnimatorParameter p{it.key(), ParameterKind::Trigger, 0};
        if (type == "bool")
            p.kind = ParameterKind::Bool;
        else if (type == "int")
            p.kind = ParameterKind::Int;
        else if (type != "trigger") {
            // A declaration that is neither a string nor an object arrives here with an empty type
            // and is refused as well.
            report_(where, "the type must be \"trigger\", \"bool\" or \"int\"");
            continue;
        }
        // A default that does not fit is reported, but the parameter stays, with 0. A bool's
        // default is stored as 0 or 1. A trigger takes no default, so one given to it ends in the
        // report.
        if (declared.is_object() && declared.contains("default")) {
            const auto& d = declared["default"];
            if (p.kind == ParameterKind::Bool && d.is_boolean())
                p.defaultValue = d.get<bool>();
            else if (p.kind == ParameterKind::Int && d.is_number_integer())
                p.defaultValue = d.get<int>();
            else
                report_(where + ".default", "does not fit the parameter's type");
        }
        c_.parameters.push_back(std::move(p));
    }
}

void AnimatorGraphReader::clips(const nlohmann::json& j) {
    if (!j.is_object()) {
        report_("clips", "expected { name: clip }");
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it)
        if (auto clip = AnimationClip::parse(it.key(), it.value(), "clips." + it.key(), report_))
            c_.clips.push_back(std::move(*clip));
    // Numbers the properties across all clips, so curves with equal keys share a number whichever
    // clip they are in. emplace leaves a known key alone and returns its entry; a new key gets the
    // count so far. Clips with keys p, q and q, r give 0, 1 and 1, 2, and a propertyCount of 3.
    std::map<std::string, std::size_t> properties;
    for (auto& clip : c_.clips)
        for (auto& curve : clip.curves)
            curve.property =
                properties.emplace(curve.propertyKey(), properties.size()).first->second;
    c_.propertyCount = properties.size();
}

void AnimatorGraphReader::stateNames(const nlohmann::json& j) {
    for (std::size_t i = 0; i < j.size(); ++i) {
        const auto& s = j[i];
        std::string where = "states[" + std::to_string(i) + "]";
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
            report_(where, "a state needs a \"name\"");
            // The null keeps s_ in step with the JSON list, so that later messages still name the
            // right "states[i]".
            s_.push_back(nullptr);
            continue;
        }
        AnimatorState state;
        state.name = s["name"].get<std::string>();
        // Checked before the push, or the state would find itself. The duplicate is kept, but
        // stateIndex returns the first match, so transitions by that name lead to the first one.
        if (c_.stateIndex(state.name) >= 0) report_(where, "a second state \"" + state.name + "\"");
        if (auto clip = s.find("clip"); clip != s.end()) {
            std::string clipName = clip->is_string() ? clip->get<std::string>() : "";
            // An unknown clip is reported without dropping the state, which stays with clip -1.
            state.clip = clipIndex(clipName);
            if (state.clip < 0)
                report_(where + ".clip", "no clip \"" + clipName + "\" in the file");
        }
        if (auto speed = s.find("speed"); speed != s.end()) {
            if (speed->is_number() && speed->get<float>() >= 0)
                state.speed = speed->get<float>();
            else
                report_(where + ".speed", "expected a speed of 0 or more");
        }
        c_.states.push_back(std::move(state));
        // Points at the element inside the caller's JSON, not at a copy.
        s_.push_back(&s);
    }
}

void AnimatorGraphReader::stateTransitions() {
    // Two counters, because i runs over the JSON list and next over the states that were kept.
    // With a nameless second entry of three, s_ holds pointer, null, pointer, and the entry at i =
    // 2 belongs to c_.states[1].
    std::size_t next = 0;
    for (std::size_t i = 0; i < s_.size(); ++i) {
        if (!s_[i]) continue;
        auto& state = c_.states[next++];
        if (auto t = s_[i]->find("transitions"); t != s_[i]->end())
            state.transitions = transitions(*t, "states[" + std::to_string(i) + "].transitions");
    }
}

std::vector<AnimatorTransition> AnimatorGraphReader::transitions(const nlohmann::json& j,
                                                                 const std::string& where) {
    std::vector<AnimatorTransition> out;
    if (!j.is_array()) {
        report_(where, "expected a list of transitions");
        return out;
    }
    for (std::size_t i = 0; i < j.size(); ++i)
        if (auto t = transition(j[i], where + "[" + std::to_string(i) + "]")) out.push_back(*t);
    return out;
}

int AnimatorGraphReader::clipIndex(const std::string& n) const {
    for (std::size_t i = 0; i < c_.clips.size(); ++i)
        if (c_.clips[i].name == n) return static_cast<int>(i);
    return -1;
}

std::optional<AnimatorTransition> AnimatorGraphReader::transition(const nlohmann::json& j,
                                                                  const std::string& where) {
    AnimatorTransition t;
    std::string to = j.is_object() ? j.value("to", "") : "";
    t.to = c_.stateIndex(to);
    if (t.to < 0) {
        report_(where + ".to", "no state \"" + to + "\"");
        return std::nullopt;
    }
    if (auto e = j.find("exitTime"); e != j.end()) {
        // A bad exit time refuses the whole transition; without it, the rest could be taken
        // earlier than the file asks.
        if (!e->is_number() || e->get<float>() < 0) {
            report_(where + ".exitTime", "expected a number of clip lengths, 0 or more");
            return std::nullopt;
        }
        t.hasExitTime = true;
        t.exitTime = e->get<float>();
    }
    t.toSelf = j.value("toSelf", false);
    if (auto when = j.find("when"); when != j.end()) {
        if (!when->is_array()) {
            report_(where + ".when", "expected a list of conditions");
            return std::nullopt;
        }
        for (std::size_t i = 0; i < when->size(); ++i) {
            auto c = condition((*when)[i], where + ".when[" + std::to_string(i) + "]");
            // Conditions are joined by "and", so leaving out just the bad one would let the
            // transition be taken more often than written.
            if (!c) return std::nullopt;
            t.conditions.push_back(*c);
        }
    }
    // With nothing to wait for, the transition would hold at any moment.
    if (!t.hasExitTime && t.conditions.empty()) {
        report_(where, "a transition needs conditions, an exit time or both");
        return std::nullopt;
    }
    return t;
}

std::optional<TransitionCondition> AnimatorGraphReader::condition(const nlohmann::json& j,
                                                                  const std::string& where) {
    TransitionCondition c;
    std::string name;
    if (j.is_string()) {
        name = j.get<std::string>();
        // The short form sets the mode by itself: If from the initial value, IfNot with the "!".
        // modeOf is called only for the object form.
        if (!name.empty() && name[0] == '!') {
            name = name.substr(1);
            c.mode = Mode::IfNot;
        }
    } else if (j.is_object()) {
        name = j.value("parameter", "");
    }
    c.parameter = c_.parameterIndex(name);
    if (c.parameter < 0) {
        report_(where, "no parameter \"" + name + "\"");
        return std::nullopt;
    }
    ParameterKind kind = c_.parameters[static_cast<std::size_t>(c.parameter)].kind;
    if (j.is_object() && !modeOf(j, kind, c)) {
        report_(where,
                "a trigger is tested by name, a bool with \"is\", an int with "
                "\"equals\", \"notEquals\", \"greater\" or \"less\"");
        return std::nullopt;
    }
    // An int needs a comparison, and a bool or trigger needs If or IfNot, so "is an int" and "is a
    // flag test" must differ. Naming an int alone gives true == true and is refused; "equals" on a
    // bool gives false == false and is refused too. The second line also rules out "!Name" for a
    // trigger.
    bool flagMode = c.mode == Mode::If || c.mode == Mode::IfNot;
    if ((kind == ParameterKind::Int) == flagMode ||
        (kind == ParameterKind::Trigger && c.mode != Mode::If)) {
        report_(where, "the test does not fit the parameter \"" + name + "\"");
        return std::nullopt;
    }
    return c;
}

bool AnimatorGraphReader::modeOf(const nlohmann::json& j, ParameterKind kind,
                                 TransitionCondition& c) {
    static const std::pair<const char*, Mode> compares[] = {{"equals", Mode::Equals},
                                                            {"notEquals", Mode::NotEquals},
                                                            {"greater", Mode::Greater},
                                                            {"less", Mode::Less}};
    // "is" goes before the comparisons, and these are tried in table order. The first key found
    // decides and the others are not looked at: with both "equals" and "less", "equals" counts.
    if (auto is = j.find("is"); is != j.end()) {
        if (!is->is_boolean() || kind != ParameterKind::Bool) return false;
        c.mode = is->get<bool>() ? Mode::If : Mode::IfNot;
        return true;
    }
    for (auto& [key, mode] : compares)
        if (auto v = j.find(key); v != j.end()) {
            // Comparisons are with whole numbers, so 2.5 is refused, not rounded.
            if (!v->is_number_integer()) return false;
            c.mode = mode;
            c.value = v->get<int>();
            return true;
        }
    // With no test key, only a trigger is complete: c keeps the mode If it started with.
    return kind == ParameterKind::Trigger;
}

}  // namespace nl
