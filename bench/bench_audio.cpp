// The cost of making the game's longest clips from their recipes: the music a scene starts with
// is made before its first frame, so this is start-up time the player waits through.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/audio/ClipJob.h"
#include "platform/core/ContentFiles.h"
#include "platform/core/Paths.h"

namespace {

const nlohmann::json& recipes() {
    static const nlohmann::json clips = [] {
        nl::Paths::setContentFolder(NL_CONTENT_DIR);
        auto doc = nl::ContentFiles::parse("sounds.json");
        return doc ? (*doc)["clips"] : nlohmann::json::object();
    }();
    return clips;
}

void BM_MakeClip(benchmark::State& state, const std::string& name) {
    const nlohmann::json& recipe = recipes()[name];
    for (auto _ : state) {
        nl::ClipJob job(name, recipe, 22050, [](const std::string&) {});
        while (!job.step()) {
        }
        auto clip = job.take();
        benchmark::DoNotOptimize(clip);
    }
}

// The music of the scenes slowest to start, and a short effect for scale.
BENCHMARK_CAPTURE(BM_MakeClip, Underwater, std::string("Underwater"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MakeClip, handsbg, std::string("handsbg"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MakeClip, vingette, std::string("vingette"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MakeClip, gbbedbg, std::string("gbbedbg"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MakeClip, candybg, std::string("candybg"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MakeClip, laser, std::string("laser"))->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
