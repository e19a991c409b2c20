// The physics layer's cost over Box2D alone: the same scene (a hinged plank under a pile of
// boxes, with the gravity swung every step) is run through the engine, as objects with
// components and behaviours, and through Box2D directly.
//
// The machine's load and clock change from minute to minute, so the engine's figures are paired:
// each of its iterations first runs Box2D alone (and Box2D alone waking sleeping bodies on a
// change of gravity, as the engine does), then the engine, and the ratios are those of the best
// run of each.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PhysicsWorld.h"

namespace nl {

// A box's own behaviour: something small every physics step, as the game's behaviours do.
class BoxWatcher : public Behaviour {
public:
    void onFirstFrame() override { body_ = getComponent<Body>(); }
    void onPhysicsStep() override { fastest_ = std::max(fastest_, -body_->velocity().y); }

private:
    Body* body_ = nullptr;
    float fastest_ = 0;
};
NL_COMPONENT(BoxWatcher);

// Swings the gravity every step, as the tilt does.
class GravitySwing : public Behaviour {
public:
    void onFirstFrame() override { world_ = engine().system<PhysicsWorld>(); }
    void onPhysicsStep() override {
        float t = static_cast<float>(engine().time().fixedTime());
        world_->setGravity({30 * 0.3f * std::sin(t), -30});
    }

private:
    PhysicsWorld* world_ = nullptr;
};
NL_COMPONENT(GravitySwing);

namespace {

constexpr int kSteps = 3000;
constexpr float kDt = 0.02f;
constexpr float kBoxHalf = 0.4f;

Vec2 boxPosition(int i) {
    return {-5.0f + static_cast<float>(i % 11), static_cast<float>(i / 11)};
}

template <typename Run>
double timed(Run run) {
    auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct Outcome {
    double seconds;
    double checksum;  // the boxes' heights added up: equal checksums, equal simulations
};

// ---- the engine

void scenery(Engine& e, const char* name, Vec2 at, Vec2 size) {
    GameObject& o = e.createObject(name);
    o.transform().setPosition(Vec3(at));
    o.addComponent<BoxCollider>().setSize(size);
}

Outcome runEngine(int boxes) {
    Engine engine;
    scenery(engine, "Ground", {0, -10}, {40, 1});
    scenery(engine, "LeftWall", {-20.5f, 0}, {1, 60});
    scenery(engine, "RightWall", {20.5f, 0}, {1, 60});
    GameObject& plank = engine.createObject("Plank");
    plank.transform().setPosition({0, -4, 0});
    plank.addComponent<Body>();
    plank.addComponent<BoxCollider>().setSize({12, 0.5f});
    plank.addComponent<HingeJoint>();
    std::vector<GameObject*> pile;
    for (int i = 0; i < boxes; ++i) {
        GameObject& box = engine.createObject("Box");
        box.transform().setPosition(Vec3(boxPosition(i)));
        box.addComponent<Body>();
        box.addComponent<BoxCollider>().setSize({2 * kBoxHalf, 2 * kBoxHalf});
        box.addComponent<BoxWatcher>();
        pile.push_back(&box);
    }
    engine.createObject("Gravity").addComponent<GravitySwing>();
    Outcome out{timed([&] {
                    for (int s = 0; s < kSteps; ++s)
                        engine.runFrame(kDt);
                }),
                0};
    for (GameObject* b : pile)
        out.checksum += b->transform().position().y;
    return out;
}

// ---- Box2D alone, with the engine's defaults (friction 0.4, density 1, angular damping 0.05),
// made in the same order.

b2Body* addBox(b2World& w, b2BodyType type, b2Vec2 at, float hx, float hy) {
    b2BodyDef def;
    def.type = type;
    def.position = at;
    def.angularDamping = 0.05f;
    b2Body* b = w.CreateBody(&def);
    b2PolygonShape shape;
    shape.SetAsBox(hx, hy);
    b2FixtureDef fd;
    fd.shape = &shape;
    fd.density = 1;
    fd.friction = 0.4f;
    b->CreateFixture(&fd);
    return b;
}

// The engine wakes sleeping bodies when the gravity changes, so that a resting pile answers the
// tilt; with `waking` this does the same, which is the very simulation the engine runs.
struct Gravity {
    bool waking;
    b2Vec2 wokenFor{0, -9.81f};

    void set(b2World& world, b2Vec2 g) {
        world.SetGravity(g);
        if (!waking || b2Distance(g, wokenFor) <= 0.02f * g.Length() + 0.01f) return;
        wokenFor = g;
        for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
            if (b->GetType() == b2_dynamicBody && !b->IsAwake()) b->SetAwake(true);
    }
};

Outcome runBox2D(int boxes, bool waking) {
    b2World world({0, -9.81f});
    b2BodyDef anchorDef;
    b2Body* anchor = world.CreateBody(&anchorDef);
    addBox(world, b2_staticBody, {0, -10}, 20, 0.5f);
    addBox(world, b2_staticBody, {-20.5f, 0}, 0.5f, 30);
    addBox(world, b2_staticBody, {20.5f, 0}, 0.5f, 30);
    b2Body* plank = addBox(world, b2_dynamicBody, {0, -4}, 6, 0.25f);
    std::vector<b2Body*> pile;
    for (int i = 0; i < boxes; ++i) {
        Vec2 p = boxPosition(i);
        pile.push_back(addBox(world, b2_dynamicBody, {p.x, p.y}, kBoxHalf, kBoxHalf));
    }
    b2RevoluteJointDef hinge;
    hinge.Initialize(anchor, plank, {0, -4});
    world.CreateJoint(&hinge);
    Gravity gravity{waking};
    Outcome out{timed([&] {
                    double t = 0;
                    for (int s = 0; s < kSteps; ++s) {
                        gravity.set(world, {30 * 0.3f * std::sin(static_cast<float>(t)), -30});
                        world.Step(kDt, 8, 3);
                        t += kDt;
                    }
                }),
                0};
    for (b2Body* b : pile)
        out.checksum += b->GetPosition().y;
    return out;
}

// ---- the benchmarks

void report(benchmark::State& state, double best, double checksum) {
    state.counters["ms_per_step"] = 1000 * best / kSteps;
    state.counters["checksum"] = checksum;
}

void BM_Box2D(benchmark::State& state) {
    double best = std::numeric_limits<double>::max(), checksum = 0;
    for (auto _ : state) {
        Outcome o = runBox2D(static_cast<int>(state.range(0)), false);
        state.SetIterationTime(o.seconds);
        best = std::min(best, o.seconds);
        checksum = o.checksum;
    }
    report(state, best, checksum);
}

void BM_Engine(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    double best = std::numeric_limits<double>::max(), alone = best, waking = best, checksum = 0;
    double wakingChecksum = 0;
    for (auto _ : state) {
        alone = std::min(alone, runBox2D(n, false).seconds);
        Outcome w = runBox2D(n, true);
        waking = std::min(waking, w.seconds);
        wakingChecksum = w.checksum;
        Outcome o = runEngine(n);
        state.SetIterationTime(o.seconds);
        best = std::min(best, o.seconds);
        checksum = o.checksum;
    }
    report(state, best, checksum);
    state.counters["box2d_ms_per_step"] = 1000 * alone / kSteps;
    state.counters["vs_box2d"] = best / alone;
    state.counters["vs_box2d_waking"] = best / waking;
    state.counters["same_as_waking"] = checksum == wakingChecksum ? 1 : 0;
}

void sized(benchmark::internal::Benchmark* b) {
    b->UseManualTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_Box2D)->Arg(50)->Iterations(5)->Apply(sized);
BENCHMARK(BM_Engine)->Arg(50)->Iterations(5)->Apply(sized);
BENCHMARK(BM_Box2D)->Arg(200)->Iterations(3)->Apply(sized);
BENCHMARK(BM_Engine)->Arg(200)->Iterations(3)->Apply(sized);
BENCHMARK(BM_Box2D)->Arg(1000)->Iterations(1)->Apply(sized);
BENCHMARK(BM_Engine)->Arg(1000)->Iterations(2)->Apply(sized);

}  // namespace
}  // namespace nl

BENCHMARK_MAIN();
