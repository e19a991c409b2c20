/*
 * Runs a state graph as a clock with interruptions. The parameter setters only store numbers in
 * values_; advance, called once a frame, spends the frame's time in stretches, firing events along
 * each one, taking transitions as they come due and finally writing the pose. enter is the one
 * place a state is started, and it raises the flags that advance and applyPose act on later. Event
 * callbacks may re-enter the animator, so entries_ counts state entries and lets a running step
 * notice that its state was replaced.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimationSystem.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

namespace nl {

NL_COMPONENT(Animator);

namespace {
// Listed in the order of AnimatorUpdateMode's enumerators; keep the two in step.
constexpr const char* kModeNames[] = {"scaled", "real"};
// Tolerance in seconds for comparing clip times, since sums and products of doubles may miss an
// exact key by a rounding error.
constexpr double kEpsilon = 1e-9;
constexpr long kMaxPassesPerFrame = 64;

const char* kindName(ParameterKind k) {
    switch (k) {
        case ParameterKind::Trigger:
            return "trigger";
        case ParameterKind::Bool:
            return "bool";
        case ParameterKind::Int:
            return "int";
    }
    return "parameter";
}
}  // namespace

std::span<const char* const> enumNames(AnimatorUpdateMode) {
    return kModeNames;
}

void Animator::describe(Describe<Animator>& d) {
    d.field("graph", &Animator::graphName_)
        .field("updateMode", &Animator::updateMode_)
        .field("speed", &Animator::speed_);
}

// ---- lifecycle and the graph

const AnimatorGraph* Animator::graph() {
    if (!loaded_) {
        // Set before the attempt, so a failed load is not tried or reported again until setGraph
        // clears the flag.
        loaded_ = true;
        auto* system = engine().system<AnimationSystem>();
        if (system && !graphName_.empty()) {
            graph_ = system->library().get(graphName_);
            if (!graph_)
                Log::error(object().path() + ": Animator: its graph \"" + graphName_ +
                           "\" could not be loaded; the object is not animated");
        }
        // One fresh binding per animated property of the graph; applyPose indexes this list by
        // each curve's property number.
        bindings_.assign(graph_ ? graph_->propertyCount : 0, PropertyBinding{});
    }
    return graph_;
}

void Animator::setGraph(std::string name) {
    graphName_ = std::move(name);
    loaded_ = false;
    graph_ = nullptr;
    state_ = -1;
    // A disabled animator only remembers the name; onEnable restarts it and loads the graph then.
    if (activeAndEnabled()) restart();
}

void Animator::onEnable() {
    restart();
    if (auto* system = engine().system<AnimationSystem>()) system->add(*this);
}

void Animator::onDisable() {
    if (auto* system = engine().system<AnimationSystem>()) system->remove(*this);
}

void Animator::restart() {
    values_.clear();
    state_ = -1;
    if (!graph()) return;
    for (auto& p : graph_->parameters)
        values_.push_back(p.defaultValue);
    enter(graph_->defaultState);
}

// Only records the new state. Its starting events, due transitions and pose wait for advance, so a
// callback or a game script can call this through play at any moment without events firing inside
// the call.
void Animator::enter(int state, double time) {
    state_ = state;
    time_ = time;
    fresh_ = true;
    entering_ = true;
    forceWrite_ = true;
    ++entries_;
}

// A state without a clip has length 0, which puts its exit points at 0 as well.
double Animator::clipLength() const {
    const AnimationClip* clip = graph_ ? graph_->clipOf(state_) : nullptr;
    return clip ? clip->length : 0.0;
}

// Needs a loaded graph and a state that has been entered; neither is checked here.
double Animator::stateSpeed() const {
    return graph_->states[static_cast<std::size_t>(state_)].speed;
}

// ---- parameters

void Animator::warnOnce(const std::string& key, const std::string& message) {
    if (warned_.insert(key).second) Log::warning(message);
}

// Gives the index into values_ only if both the name and the kind match, otherwise -1 after the
// warning, which the setters and getters take as nothing to do.
int Animator::parameter(std::string_view name, ParameterKind kind) {
    const AnimatorGraph* c = graph();
    int i = c ? c->parameterIndex(name) : -1;
    if (i >= 0 && c->parameters[static_cast<std::size_t>(i)].kind == kind) return i;
    std::string where = c ? " in " + c->file : " (it has no animation graph)";
    warnOnce("parameter:" + std::string(name),
             "The animator of \"" + object().path() + "\" has no " + kindName(kind) + " \"" +
                 std::string(name) + "\"" + where + "; nothing is set.");
    return -1;
}

void Animator::setTrigger(std::string_view name) {
    if (int i = parameter(name, ParameterKind::Trigger); i >= 0) values_[std::size_t(i)] = 1;
}
void Animator::resetTrigger(std::string_view name) {
    if (int i = parameter(name, ParameterKind::Trigger); i >= 0) values_[std::size_t(i)] = 0;
}
void Animator::setBool(std::string_view name, bool value) {
    if (int i = parameter(name, ParameterKind::Bool); i >= 0) values_[std::size_t(i)] = value;
}
bool Animator::getBool(std::string_view name) {
    int i = parameter(name, ParameterKind::Bool);
    return i >= 0 && values_[std::size_t(i)] != 0;
}
void Animator::setInteger(std::string_view name, int value) {
    if (int i = parameter(name, ParameterKind::Int); i >= 0) values_[std::size_t(i)] = value;
}
int Animator::getInteger(std::string_view name) {
    int i = parameter(name, ParameterKind::Int);
    return i >= 0 ? values_[std::size_t(i)] : 0;
}
bool Animator::hasParameter(std::string_view name) {
    return graph() && graph_->parameterIndex(name) >= 0;
}

// ---- states

void Animator::play(std::string_view state, float clipProgress) {
    int i = graph() ? graph_->stateIndex(state) : -1;
    if (i < 0) {
        warnOnce("state:" + std::string(state), "The animator of \"" + object().path() +
                                                    "\" has no state \"" + std::string(state) +
                                                    "\".");
        return;
    }
    // Before the first restart values_ may still be empty, and holds would index into it;
    // restarting fills in the defaults before the wanted state is entered.
    if (values_.size() != graph_->parameters.size()) restart();
    enter(i, 0);
    // Computed after enter because clipLength reads the current state. A progress of 0.5 in a 2
    // second clip starts at 1 second; negative values start at 0.
    time_ = std::max(0.0f, clipProgress) * clipLength();
}

std::string_view Animator::currentState() {
    if (!graph() || state_ < 0) return {};
    return graph_->states[static_cast<std::size_t>(state_)].name;
}

bool Animator::isInState(std::string_view state) {
    // Testing state_ first keeps an empty name from matching when no state has been entered, where
    // currentState is empty too.
    return state_ >= 0 && currentState() == state;
}

float Animator::clipProgress() {
    double length = graph() ? clipLength() : 0.0;
    // time_ is not wrapped at the end of a pass: 3 seconds into a 2 second clip gives 1.5.
    return length > 0 ? static_cast<float>(time_ / length) : 0.0f;
}

// ---- transitions

bool Animator::holds(const AnimatorTransition& t) const {
    using Mode = TransitionCondition::Mode;
    // All conditions have to pass, so a transition without conditions holds at once.
    for (const auto& c : t.conditions) {
        int v = values_[static_cast<std::size_t>(c.parameter)];
        bool ok = false;
        switch (c.mode) {
            case Mode::If:
                ok = v != 0;
                break;
            case Mode::IfNot:
                ok = v == 0;
                break;
            case Mode::Equals:
                ok = v == c.value;
                break;
            case Mode::NotEquals:
                ok = v != c.value;
                break;
            case Mode::Greater:
                ok = v > c.value;
                break;
            case Mode::Less:
                ok = v < c.value;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

double Animator::exitPoint(const AnimatorTransition& t) const {
    // exitTime is a fraction of the clip, not seconds: 0.75 of a 2 second clip is 1.5 seconds.
    return static_cast<double>(t.exitTime) * clipLength();
}

bool Animator::exitRepeats(const AnimatorTransition& t) const {
    const AnimationClip* clip = graph_->clipOf(state_);
    // Below 1, a looping clip offers the exit once in every pass. From 1 upwards it is a single
    // moment counted from entry, so 2.5 means after two and a half passes.
    return clip && clip->loop && clip->length > 0 && t.exitTime < 1.0f;
}

bool Animator::allowed(const AnimatorTransition& t, bool fromAny) const {
    // An any-state transition into the current state is held back unless it sets toSelf; otherwise
    // it would restart the state for as long as its conditions held.
    return !(fromAny && t.to == state_ && !t.toSelf) && holds(t);
}

const AnimatorTransition* Animator::dueNow() const {
    // Decides what can be taken without time passing. A single exit stays due once its point is
    // behind, so conditions met late still lead out. A repeating exit counts here only if the
    // state was entered exactly on it, because nextExit looks strictly after the current time and
    // would miss that one.
    auto due = [&](const AnimatorTransition& t, bool fromAny) {
        if (!allowed(t, fromAny)) return false;
        if (!t.hasExitTime) return true;
        if (!exitRepeats(t)) return time_ + kEpsilon >= exitPoint(t);
        return entering_ && std::fabs(std::fmod(time_, clipLength()) - exitPoint(t)) < kEpsilon;
    };
    // Any-state transitions come before the state's own, and within each list the first one due
    // wins.
    for (const auto& t : graph_->anyState)
        if (due(t, true)) return &t;
    for (const auto& t : graph_->states[static_cast<std::size_t>(state_)].transitions)
        if (due(t, false)) return &t;
    return nullptr;
}

const AnimatorTransition* Animator::nextExit(double from, double to, double& at) const {
    const AnimatorTransition* best = nullptr;
    auto consider = [&](const AnimatorTransition& t, bool fromAny) {
        if (!t.hasExitTime || !allowed(t, fromAny)) return;
        double p = exitPoint(t);
        if (exitRepeats(t)) {
            double length = clipLength();
            // Picks the first pass whose exit lies strictly after from. With length 2 and p 0.5,
            // from 2.4 gives k 1 and an exit at 2.5; from 2.5 gives k 2 and 4.5, so an exit
            // already reached is not found again.
            double k = std::max(0.0, std::floor((from - p) / length) + 1.0);
            p += k * length;
        }
        // The earliest exit wins, and on a tie the one considered first stays. The tolerance may
        // let p pass the end by a hair, so at is capped to keep time from overrunning the budget.
        if (p > from && p <= to + kEpsilon && (!best || p < at)) {
            best = &t;
            at = std::min(p, to);
        }
    };
    for (const auto& t : graph_->anyState)
        consider(t, true);
    for (const auto& t : graph_->states[static_cast<std::size_t>(state_)].transitions)
        consider(t, false);
    return best;
}

void Animator::take(const AnimatorTransition& t) {
    // Uses up just the triggers this transition tested; flags, numbers and other triggers keep
    // their values.
    for (const auto& c : t.conditions)
        if (graph_->parameters[static_cast<std::size_t>(c.parameter)].kind ==
            ParameterKind::Trigger)
            values_[static_cast<std::size_t>(c.parameter)] = 0;
    enter(t.to);
}

// ---- time, events and the pose

bool Animator::stillHere(std::uint32_t entry) const {
    // False once a callback has entered a state, even the same one again, or has disabled or
    // destroyed the animator. The caller then has to drop the rest of its step.
    return entry == entries_ && activeAndEnabled() && !isDestroyed() && !object().isDestroyed();
}

void Animator::advance(float seconds) {
    // Written as a negated test so that NaN is refused along with zero and negative times. At a
    // time scale of 0 a scaled animator therefore takes no transitions either.
    if (!(seconds > 0) || !graph()) return;
    if (state_ < 0) restart();
    double budget = static_cast<double>(seconds) * speed_;
    for (int hops = 0;;) {
        std::uint32_t entry = entries_;
        if (fresh_) {
            fresh_ = false;
            // The range is a single point, so inclusive is needed to catch events keyed exactly at
            // the starting time.
            if (!runEvents(time_, time_, true)) break;
        }
        // Transitions taken at one instant use no time, so a cycle whose conditions keep holding
        // would never end without this limit.
        if (hops >= kMaxHopsPerFrame) {
            warnOnce("hops", "The animation graph of \"" + object().path() +
                                 "\" goes round in a loop of transitions.");
            break;
        }
        if (const AnimatorTransition* t = dueNow()) {
            take(*t);
            ++hops;
            continue;
        }
        double rate = stateSpeed();
        // Comes after the starting events and due transitions, so those still happen at a speed of
        // 0, while clip time stands still.
        if (budget <= 0 || rate <= 0) break;
        double from = time_, at = 0;
        const AnimatorTransition* exit = nextExit(from, from + budget * rate, at);
        double until = exit ? at : from + budget * rate;
        if (!runEvents(from, until, false)) break;
        time_ = until;
        entering_ = false;
        // The budget is in the animator's time and from and until are in clip time. At a state
        // speed of 2, moving from 0.9 to an exit at 1.0 costs 0.05, and the rest goes to the next
        // state.
        budget -= (until - from) / rate;
        if (!exit || entry != entries_) break;
        // What the clip keys at its exit stays behind, even if no frame lands on it.
        applyPose();
        take(*exit);
        ++hops;
    }
    // A callback may have disabled or destroyed the animator or its object during the loop, and
    // the pose must not be written then.
    if (activeAndEnabled() && !isDestroyed() && !object().isDestroyed()) applyPose();
}

bool Animator::runEvents(double from, double to, bool inclusive) {
    const AnimationClip* clip = graph_->clipOf(state_);
    if (!clip || clip->events.empty()) return true;
    double length = clip->length;
    long first = 0, last = 0;
    if (clip->loop && length > 0) {
        first = static_cast<long>(std::floor(from / length));
        last = static_cast<long>(std::floor(to / length));
        // Going one pass back covers an event at the very end of a clip: with length 2, an event
        // at 2 falls on time 2 in pass 0, though floor places time 2 in pass 1. The other bound
        // limits the work after a huge jump by leaving out the earliest passes.
        first = std::max(first - 1, last - kMaxPassesPerFrame);
    }
    std::uint32_t entry = entries_;
    for (long pass = first; pass <= last; ++pass)
        for (const AnimationEvent& e : clip->events) {
            double at = static_cast<double>(pass) * length + e.time;
            // The start is excluded and the end included, so neighbouring stretches share no event
            // at their border.
            bool inside = (at > from || (inclusive && std::fabs(at - from) < kEpsilon)) &&
                          at <= to + kEpsilon;
            if (!inside || at < 0) continue;
            // Callbacks that ask for clipProgress see the event's own time, not the frame's end.
            time_ = at;
            fire(e);
            if (!stillHere(entry)) return false;
        }
    return true;
}

void Animator::fire(const AnimationEvent& event) {
    // Receivers are collected first because an operation may add or destroy components, which
    // would disturb a walk over the live list. The Refs let a behaviour destroyed by an earlier
    // call be skipped.
    std::vector<Ref<Behaviour>> receivers;
    for (auto& c : object().components()) {
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (b && !b->isDestroyed() && b->typeInfo() && b->typeInfo()->op(event.operation))
            receivers.emplace_back(b);
    }
    if (receivers.empty()) {
        warnOnce("operation:" + event.operation,
                 "An animation event of \"" + object().path() + "\" calls \"" + event.operation +
                     "\", which no behaviour of the object offers.");
        return;
    }
    for (auto& r : receivers)
        if (Behaviour* b = r.get()) b->callOperation(event.operation, event.argument);
}

void Animator::applyPose() {
    const AnimationClip* clip = graph_ ? graph_->clipOf(state_) : nullptr;
    if (clip) {
        auto t = static_cast<float>(clip->clipTime(time_));
        // Curves of different clips that drive the same property share one binding. After an entry
        // forceWrite_ is passed on as true for the first pose, then cleared below.
        for (const AnimationCurve& curve : clip->curves)
            bindings_[curve.property].write(object(), curve, curve.evaluate(t), forceWrite_);
    }
    forceWrite_ = false;
}

}  // namespace nl
