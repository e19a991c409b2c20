/*
 * HookRecorder turns each hook it hears into a label:hook entry in the shared journal, and can run
 * a test's own code from inside its frame hook. The other types count physics steps or carry
 * nested records, enums and colours. Their describe functions list the fields that tests load and
 * clone.
 */
#pragma once
// Test behaviours that write every hook they receive into one journal, so tests can compare orders.
#include <span>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl::test {

// Handed out by reference, so tests clear and compare the one journal in place.
std::vector<std::string>& journal();
void note(const std::string& entry);

class HookRecorder : public Behaviour {
public:
    std::string label;
    Ref<SceneObject> partner;
    Ref<HookRecorder> buddy;
    std::vector<Ref<SceneObject>> friends;
    int counter = 0;

    // onFrameDo is not listed, as it holds code and is set by the tests themselves.
    static void describe(Describe<HookRecorder>& d) {
        NL_FIELDS(d, label, partner, buddy, friends, counter);
        d.op("Bump", &HookRecorder::Bump).op("Add", &HookRecorder::Add);
    }
    void Bump() { ++counter; }
    void Add(int n) { counter += n; }

    void onCreate() override { note(label + ":create"); }
    void onEnable() override { note(label + ":enable"); }
    void onFirstFrame() override { note(label + ":first"); }
    void onFrame() override {
        // Noted before the test's action runs, so whatever the action causes comes after this
        // entry.
        note(label + ":frame");
        if (onFrameDo) onFrameDo(*this);
    }
    void onLateFrame() override { note(label + ":late"); }
    void onDisable() override { note(label + ":disable"); }
    void onDestroy() override { note(label + ":destroy"); }

    std::function<void(HookRecorder&)> onFrameDo;
};

// Records only its physics steps.
class StepCounter : public Behaviour {
public:
    int steps = 0;
    static void describe(Describe<StepCounter>&) {}
    void onPhysicsStep() override { ++steps; }
};

// A plain record inside a component, to check nested fields load and clone.
struct Waypoint {
    std::string name;
    Vec2 at;
    Ref<SceneObject> marker;
    static void describe(Describe<Waypoint>& d) { NL_FIELDS(d, name, at, marker); }
};

enum class Mood { Calm, Scared, Brave };
inline std::span<const char* const> enumNames(Mood) {
    // The order must match the enum, as Brave is 2 and names[2] is its name. The array is static
    // because the returned span points into it.
    static constexpr const char* names[] = {"Calm", "Scared", "Brave"};
    return names;
}

class RouteHolder : public Behaviour {
public:
    std::vector<Waypoint> route;
    Mood mood = Mood::Calm;
    Color tint;
    float speed = 1;
    static void describe(Describe<RouteHolder>& d) { NL_FIELDS(d, route, mood, tint, speed); }
};

}  // namespace nl::test
