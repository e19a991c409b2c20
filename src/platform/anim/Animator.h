#pragma once
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorGraph.h"
#include "platform/anim/PropertyBinding.h"
#include "platform/core/Component.h"

namespace nl {

// Scaled time stands still at a time scale of 0; real time keeps running (a pause panel that
// animates while the game is frozen).
enum class AnimatorUpdateMode { Scaled, Real };
std::span<const char* const> enumNames(AnimatorUpdateMode);

// Plays an object's state graph (content/animations/NAME.json, see AnimatorGraph): it
// moves between states on its parameters, samples the current state's clip onto the object and
// its children, and calls the clip's events on the object's behaviours. Authored fields:
// "graph" (the file's name), "updateMode" ("scaled" or "real"), "speed".
//
// Each time it is enabled it starts over: default state, parameters at their defaults. Triggers
// stay set until a transition that tests them is taken. Events fire once per pass at their time,
// however long the frame: a frame that jumps past several fires each of them in order.
class Animator : public Component {
public:
    static void describe(Describe<Animator>& d);

    void onEnable() override;
    void onDisable() override;

    // Setting a parameter the graph does not have (or of another kind) warns once per name and
    // does nothing; reading one gives false or 0.
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name);
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name);
    bool hasParameter(std::string_view name);

    // Jumps to a state now, at a fraction of its clip.
    void play(std::string_view state, float clipProgress = 0);
    std::string_view currentState();
    bool isInState(std::string_view state);
    // Lengths of the current clip played so far (past 1 for a clip that loops or has ended).
    float clipProgress();

    const std::string& graphName() const { return graphName_; }
    void setGraph(std::string name);
    // Null (reported once) when the graph cannot be loaded.
    const AnimatorGraph* graph();
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void setUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }

    // Moves the graph on by `seconds` of its clock; the animation system calls it every frame.
    void advance(float seconds);

private:
    static constexpr int kMaxHopsPerFrame = 8;

    int parameter(std::string_view name, ParameterKind kind);
    void warnOnce(const std::string& key, const std::string& message);
    void restart();
    void enter(int state, double time = 0);
    bool holds(const AnimatorTransition& t) const;
    double exitPoint(const AnimatorTransition& t) const;
    bool exitRepeats(const AnimatorTransition& t) const;
    const AnimatorTransition* dueNow() const;
    const AnimatorTransition* nextExit(double from, double to, double& at) const;
    bool allowed(const AnimatorTransition& t, bool fromAny) const;
    void take(const AnimatorTransition& t);
    bool runEvents(double from, double to, bool inclusive);
    bool stillHere(std::uint32_t entry) const;
    void fire(const AnimationEvent& event);
    void applyPose();
    double clipLength() const;
    double stateSpeed() const;

    std::string graphName_;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Scaled;
    float speed_ = 1;

    const AnimatorGraph* graph_ = nullptr;
    bool loaded_ = false;
    std::vector<int> values_;
    int state_ = -1;
    double time_ = 0;       // seconds of the state's clip played since it was entered
    bool fresh_ = true;     // the events at the state's starting time are still due
    bool entering_ = true;  // no time has passed in this state yet
    std::uint32_t entries_ = 0;
    bool forceWrite_ = true;
    std::vector<PropertyBinding> bindings_;
    std::set<std::string> warned_;
};

}  // namespace nl
