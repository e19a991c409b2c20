// The physics layer's cost over Box2D alone: the same scene (a hinged plank under a pile of
// boxes) is run through the engine, as objects with components and behaviours, and through Box2D
// directly, once with a steady gravity and once with the gravity swung every step as the tilt
// does.
//
// The machine's load and clock change from minute to minute, so the runs go in turns of a few
// steps. The benchmark's time is the engine's; the headline counter is the engine's ratio to
// plain Box2D (engine_vs_box2d). Under a swinging gravity the engine wakes the sleeping bodies
// the change can move, which plain Box2D never does; a Box2D run that wakes the same way shows
// that the simulations are the same (same_simulation) and how much of the difference is the
// waking itself (engine_vs_box2d_waking).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>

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

// Sets the gravity every step, as the tilt does: swung to and fro, or steady.
class GravitySwing : public Behaviour {
public:
    bool swinging = true;
    void onFirstFrame() override { world_ = engine().system<PhysicsWorld>(); }
    void onPhysicsStep() override {
        float t = static_cast<float>(engine().time().physicsTime());
        world_->setGravity({swinging ? 30 * 0.3f * std::sin(t) : 0, -30});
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

// ---- the engine

void scenery(Engine& e, const char* name, Vec2 at, Vec2 size) {
    SceneObject& o = e.createObject(name);
    o.transform().setPosition(Vec3(at));
    o.addComponent<BoxCollider>().setSize(size);
}

class EngineScene {
public:
    EngineScene(int boxes, bool swinging) {
        scenery(engine_, "Ground", {0, -10}, {40, 1});
        scenery(engine_, "LeftWall", {-20.5f, 0}, {1, 60});
        scenery(engine_, "RightWall", {20.5f, 0}, {1, 60});
        SceneObject& plank = engine_.createObject("Plank");
        plank.transform().setPosition({0, -4, 0});
        plank.addComponent<Body>();
        plank.addComponent<BoxCollider>().setSize({12, 0.5f});
        plank.addComponent<HingeJoint>();
        for (int i = 0; i < boxes; ++i) {
            SceneObject& box = engine_.createObject("Box");
            box.transform().setPosition(Vec3(boxPosition(i)));
            box.addComponent<Body>();
            box.addComponent<BoxCollider>().setSize({2 * kBoxHalf, 2 * kBoxHalf});
            box.addComponent<BoxWatcher>();
            pile_.push_back(&box);
        }
        engine_.createObject("Gravity").addComponent<GravitySwing>().swinging = swinging;
    }
    void step() { engine_.runFrame(kDt); }
    // The boxes' heights added up: equal checksums, equal simulations.
    double checksum() const {
        double sum = 0;
        for (SceneObject* b : pile_)
            sum += b->transform().position().y;
        return sum;
    }

private:
    Engine engine_;
    std::vector<SceneObject*> pile_;
};

// ---- Box2D alone, with the engine's defaults (friction 0.4, density 1, angular damping 0.05),
// made in the same order, with the same step, iterations and sleeping, and the boxes' velocities
// read every step as the engine's watchers read them. With `waking` it also wakes sleeping bodies
// on a change of gravity as the engine does (see PhysicsWorld::setGravity), which makes it the very
// simulation the engine runs.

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

bool turnedBeyond(b2Vec2 a, b2Vec2 b, float degrees) {
    float la = a.Length(), lb = b.Length();
    if (la <= 0 || lb <= 0) return la != lb;
    return b2Dot(a, b) / (la * lb) < std::cos(degrees * 3.14159265f / 180.0f);
}

class Box2DScene {
public:
    Box2DScene(int boxes, bool swinging, bool waking) : swinging_(swinging), waking_(waking) {
        b2BodyDef anchorDef;
        b2Body* anchor = world_.CreateBody(&anchorDef);
        addBox(world_, b2_staticBody, {0, -10}, 20, 0.5f);
        addBox(world_, b2_staticBody, {-20.5f, 0}, 0.5f, 30);
        addBox(world_, b2_staticBody, {20.5f, 0}, 0.5f, 30);
        b2Body* plank = addBox(world_, b2_dynamicBody, {0, -4}, 6, 0.25f);
        for (int i = 0; i < boxes; ++i) {
            Vec2 p = boxPosition(i);
            pile_.push_back(addBox(world_, b2_dynamicBody, {p.x, p.y}, kBoxHalf, kBoxHalf));
        }
        b2RevoluteJointDef hinge;
        hinge.Initialize(anchor, plank, {0, -4});
        world_.CreateJoint(&hinge);
    }
    void step() {
        for (b2Body* b : pile_)  // what the engine's boxes watch, so that both do the game's work
            fastest_ = std::max(fastest_, -b->GetLinearVelocity().y);
        float x = swinging_ ? 30 * 0.3f * std::sin(static_cast<float>(time_)) : 0;
        setGravity({x, -30});
        world_.Step(kDt, 8, 3);
        time_ += kDt;
    }
    double checksum() const {
        double sum = 0;
        for (b2Body* b : pile_)
            sum += b->GetPosition().y;
        return sum;
    }

private:
    void setGravity(b2Vec2 g) {
        world_.SetGravity(g);
        if (!waking_ || b2Distance(g, wokenFor_) <= 0.02f * g.Length() + 0.01f) return;
        wokenFor_ = g;
        bool turned = turnedBeyond(g, turnWokenFor_, PhysicsWorld::kRestingTurnDegrees);
        if (turned) turnWokenFor_ = g;
        for (b2Body* b = world_.GetBodyList(); b; b = b->GetNext())
            if (b->GetType() == b2_dynamicBody && !b->IsAwake() && (turned || b->GetJointList()))
                b->SetAwake(true);
    }

    b2World world_{{0, -9.81f}};
    bool swinging_, waking_;
    b2Vec2 wokenFor_{0, -9.81f}, turnWokenFor_{0, -9.81f};
    double time_ = 0;
    float fastest_ = 0;
    std::vector<b2Body*> pile_;
};

// ---- the benchmark: the three run in turns of 150 steps, each turn timed, so that all three
// meet the same load and clock of the machine.

constexpr int kTurn = 150;

template <typename Scene>
double turn(Scene& scene) {
    auto start = std::chrono::steady_clock::now();
    for (int s = 0; s < kTurn; ++s)
        scene.step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// state.range(0): boxes; state.range(1): 1 when the gravity swings.
void BM_EngineAgainstBox2D(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    bool swinging = state.range(1) != 0;
    double alone = 0, waking = 0, engine = 0;
    bool same = true;
    for (auto _ : state) {
        Box2DScene plain(n, swinging, false), wakingScene(n, swinging, true);
        EngineScene scene(n, swinging);
        double e = 0;
        for (int s = 0; s < kSteps; s += kTurn) {
            alone += turn(plain);
            if (swinging) waking += turn(wakingScene);
            e += turn(scene);
        }
        engine += e;
        state.SetIterationTime(e);
        same = same && scene.checksum() == (swinging ? wakingScene : plain).checksum();
    }
    double steps = static_cast<double>(state.iterations()) * kSteps;
    state.counters["box2d_ms_per_step"] = 1000 * alone / steps;
    state.counters["engine_ms_per_step"] = 1000 * engine / steps;
    state.counters["engine_vs_box2d"] = engine / alone;
    if (swinging) {
        state.counters["box2d_waking_ms_per_step"] = 1000 * waking / steps;
        state.counters["engine_vs_box2d_waking"] = engine / waking;
    }
    state.counters["same_simulation"] = same ? 1 : 0;
}

void lockstep(benchmark::internal::Benchmark* b) {
    b->UseManualTime()->Unit(benchmark::kMillisecond)->ArgNames({"boxes", "tilt"});
}
BENCHMARK(BM_EngineAgainstBox2D)->Args({50, 0})->Iterations(3)->Apply(lockstep);
BENCHMARK(BM_EngineAgainstBox2D)->Args({200, 0})->Iterations(3)->Apply(lockstep);
BENCHMARK(BM_EngineAgainstBox2D)->Args({1000, 0})->Iterations(1)->Apply(lockstep);
BENCHMARK(BM_EngineAgainstBox2D)->Args({50, 1})->Iterations(3)->Apply(lockstep);
BENCHMARK(BM_EngineAgainstBox2D)->Args({200, 1})->Iterations(3)->Apply(lockstep);
BENCHMARK(BM_EngineAgainstBox2D)->Args({1000, 1})->Iterations(1)->Apply(lockstep);

// ---- scripted movers: kinematic bodies that a behaviour moves by their transforms every frame,
// as the nightmares of a level are moved, bunched into one spot or spread out over the level,
// among sleeping crates. What each costs should not depend on how close they are to each other.

// Sways its object to and fro around where it started.
class Sway : public Behaviour {
public:
    float phase = 0;
    void onFirstFrame() override { home_ = transform().position(); }
    void onFrame() override {
        float t = static_cast<float>(engine().time().time()) + phase;
        transform().setPosition(home_ + Vec3{0.3f * std::sin(3 * t), 0.2f * std::cos(2 * t), 0});
    }

private:
    Vec3 home_;
};
NL_COMPONENT(Sway);

constexpr int kMoverFrames = 600;
constexpr int kCrates = 100;

class MoverScene {
public:
    MoverScene(int movers, bool bunched) {
        for (int i = 0; i < movers; ++i) {
            // Bunched: a 10 x 10 m patch, each mover among a dozen others; spread: 2 m apart.
            float spacing = bunched ? 10.0f / std::sqrt(static_cast<float>(movers)) : 2.0f;
            int row = static_cast<int>(std::sqrt(static_cast<float>(movers)));
            Vec2 at{spacing * static_cast<float>(i % row), spacing * static_cast<float>(i / row)};
            SceneObject& o = engine_.createObject("Nightmare");
            o.transform().setPosition(Vec3(at));
            o.addComponent<Body>().setType(BodyType::Kinematic);
            o.addComponent<BoxCollider>().setSize({0.6f, 0.6f});
            o.addComponent<Sway>().phase = static_cast<float>(i);
        }
        // Sleeping crates, on a floor below the movers, out of their reach.
        scenery(engine_, "Floor", {20, -30}, {60, 1});
        for (int i = 0; i < kCrates; ++i) {
            SceneObject& crate = engine_.createObject("Crate");
            crate.transform().setPosition({-8.0f + 0.5f * static_cast<float>(i), -29, 0});
            crate.addComponent<Body>();
            crate.addComponent<BoxCollider>().setSize({0.4f, 0.4f});
        }
        for (int i = 0; i < 300; ++i)  // until the crates sleep
            engine_.runFrame(kDt);
    }
    void frame() { engine_.runFrame(kDt); }

private:
    Engine engine_;
};

// state.range(0): movers; state.range(1): 1 when they are bunched.
void BM_ScriptedMovers(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    bool bunched = state.range(1) != 0;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        MoverScene scene(n, bunched);
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        for (int f = 0; f < kMoverFrames; ++f)
            scene.frame();
        double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        seconds += s;
        state.SetIterationTime(s);
    }
    double perBody = seconds / (static_cast<double>(state.iterations()) * kMoverFrames * n);
    state.counters["us_per_body_frame"] = 1e6 * perBody;
}
BENCHMARK(BM_ScriptedMovers)
    ->Args({500, 0})
    ->Args({500, 1})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->ArgNames({"movers", "bunched"});

}  // namespace
}  // namespace nl

BENCHMARK_MAIN();
