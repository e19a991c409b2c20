// The engine's own cost per frame, and of a tag search, for a scene of 2,000 objects.
#include <benchmark/benchmark.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"

namespace nl {

// Times whole frames and tag searches on engines that one helper fills with objects, each carrying
// this small per-frame behaviour. Each benchmark builds and fills its own engine before its timed
// loop, so set-up stays out of the result and no tags carry over.
class Spinner : public Behaviour {
public:
    float speed = 1;
    static void describe(Describe<Spinner>& d) { d.field("speed", &Spinner::speed); }
    void onFrame() override { angle_ += speed * engine().time().frameTime(); }

private:
    float angle_ = 0;
};
NL_COMPONENT(Spinner);

namespace {

void populate(Engine& engine, int count) {
    for (int i = 0; i < count; ++i) {
        SceneObject& o = engine.createObject("Object" + std::to_string(i));
        // Every twentieth object, starting with the first, is an enemy: a count of 2000 gives 100.
        o.setTag(i % 20 == 0 ? "Enemy" : "Scenery");
        o.addComponent<Spinner>();
    }
}

void BM_FrameWith2000Behaviours(benchmark::State& state) {
    Engine engine;
    populate(engine, 2000);
    // One untimed frame first, so that the behaviours' first-frame work is not measured.
    engine.runFrame(1.0f / 60.0f);
    for (auto _ : state)
        engine.runFrame(1.0f / 60.0f);
    state.counters["objects"] = static_cast<double>(engine.objectCount());
}
BENCHMARK(BM_FrameWith2000Behaviours)->Unit(benchmark::kMicrosecond);

void BM_FindAllWithTagAmong2000(benchmark::State& state) {
    Engine engine;
    populate(engine, 2000);
    std::size_t found = 0;
    for (auto _ : state) {
        auto all = engine.findAllWithTag("Enemy");
        found = all.size();
        benchmark::DoNotOptimize(all.data());
    }
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_FindAllWithTagAmong2000)->Unit(benchmark::kMicrosecond);

void BM_FindAllWithTagEveryObject(benchmark::State& state) {
    Engine engine;
    populate(engine, 2000);
    // Retagging makes every object match, so the search gathers the full 2000 rather than 100.
    for (SceneObject* o : engine.liveObjects())
        o->setTag("Enemy");
    for (auto _ : state) {
        auto all = engine.findAllWithTag("Enemy");
        // Without this the compiler could drop work whose result is unused.
        benchmark::DoNotOptimize(all.data());
    }
}
BENCHMARK(BM_FindAllWithTagEveryObject)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace nl

BENCHMARK_MAIN();
