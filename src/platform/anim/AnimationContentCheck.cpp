/*
 * Checks the animators under a root object against their graphs before anything is played, and
 * logs a warning for each problem. The rule enters itself into ContentCheck during static
 * initialisation; check then walks the animators, takes each graph from the same AnimationLibrary
 * the running game uses, and tests its states, events and curves in turn. The number of warnings
 * is the result.
 */
#include "platform/anim/AnimationContentCheck.h"

#include <vector>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ContentCheck.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"

namespace nl {

namespace {

// Exists for its initialiser: the comma expression calls addRule and then yields true, so the rule
// is registered without a call from elsewhere. Nothing reads the constant, hence maybe_unused.
[[maybe_unused]] const bool registered =
    (ContentCheck::addRule(&AnimationContentCheck::check), true);

// An operation without an argument accepts an event that carries one. Int and Float each accept
// either kind of number, so an event written with 1 fits a Float operation; texts and flags have
// to match exactly.
bool argumentFits(OpArgKind kind, const OpArg& a) {
    switch (kind) {
        case OpArgKind::None:
            return true;
        case OpArgKind::Int:
        case OpArgKind::Float:
            return std::holds_alternative<int>(a) || std::holds_alternative<float>(a);
        case OpArgKind::String:
            return std::holds_alternative<std::string>(a);
        case OpArgKind::Bool:
            return std::holds_alternative<bool>(a);
    }
    return false;
}

const OpInfo* offeredBy(SceneObject& o, const std::string& operation) {
    // The first behaviour in component order that has the operation decides which argument kind
    // the event is checked against.
    for (auto& c : o.components())
        if (dynamic_cast<Behaviour*>(c.get()) && c->typeInfo())
            if (const OpInfo* op = c->typeInfo()->op(operation)) return op;
    return nullptr;
}

// States that no path of transitions leads to from the default state; any-state transitions
// leave every state that can be reached.
std::vector<std::string> unreachableStates(const AnimatorGraph& c) {
    std::vector<bool> reached(c.states.size(), false);
    std::vector<int> todo;
    // Marks a state when it is queued, so each one is queued at most once and cycles of
    // transitions come to an end. Indices outside the graph are ignored.
    auto reach = [&](int s) {
        if (s >= 0 && s < static_cast<int>(reached.size()) && !reached[static_cast<std::size_t>(s)])
            reached[static_cast<std::size_t>(s)] = true, todo.push_back(s);
    };
    if (c.states.empty()) return {};
    reach(c.defaultState);
    for (const AnimatorTransition& t : c.anyState)
        reach(t.to);
    while (!todo.empty()) {
        int s = todo.back();
        todo.pop_back();
        for (const AnimatorTransition& t : c.states[static_cast<std::size_t>(s)].transitions)
            reach(t.to);
    }
    // With A as the default, transitions A to B and C to A, and no any-state transition, A and B
    // are marked and C is returned: leading out of C does not make it reachable.
    std::vector<std::string> out;
    for (std::size_t i = 0; i < c.states.size(); ++i)
        if (!reached[i]) out.push_back(c.states[i].name);
    return out;
}

}  // namespace

int AnimationContentCheck::check(const std::string& file, SceneObject& root) {
    auto* system = root.engine().system<AnimationSystem>();
    if (!system) return 0;
    int problems = 0;
    for (Animator* a : root.getComponentsInChildren<Animator>(true)) {
        SceneObject& o = a->object();
        // Warning and counting go together here, so the returned total matches the lines logged.
        auto say = [&](const std::string& what) {
            Log::warning(file + ": " + o.path() + ": Animator: " + what);
            ++problems;
        };
        if (a->graphName().empty()) {
            say("names no \"graph\"");
            // Without a graph there is nothing further to check on this animator, but the others
            // under the root still get their turn.
            continue;
        }
        const AnimatorGraph* c = system->library().get(a->graphName());
        if (!c) {  // the library has said why; this says who needed it
            say("its graph \"" + a->graphName() + "\" could not be loaded");
            continue;
        }
        for (const std::string& state : unreachableStates(*c))
            say("graph \"" + a->graphName() + "\" (" + c->file + "): the state \"" + state +
                "\" cannot be reached: no transition leads to it from \"" +
                c->states[static_cast<std::size_t>(c->defaultState)].name + "\"");
        for (const AnimationClip& clip : c->clips) {
            std::string in = c->file + ", clip \"" + clip.name + "\": ";
            for (const AnimationEvent& e : clip.events) {
                const OpInfo* op = offeredBy(o, e.operation);
                if (!op)
                    say(in + "an event calls \"" + e.operation +
                        "\", which no behaviour of the object offers");
                else if (!argumentFits(op->arg, e.argument))
                    say(in + "the event calling \"" + e.operation +
                        "\" does not give the argument it takes");
            }
            for (const AnimationCurve& curve : clip.curves) {
                // An empty text from problem means that the curve finds its target on this object.
                std::string why = PropertyBinding::problem(o, curve);
                if (!why.empty())
                    say(in + "the curve of " + curve.component + "." + curve.field + " on \"" +
                        curve.path + "\": " + why);
            }
        }
    }
    return problems;
}

}  // namespace nl
