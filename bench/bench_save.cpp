// The cost of saving and loading the progress file, as the game does after every won level.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/SaveGameData.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/save/NrbfReader.h"
#include "platform/save/NrbfWriter.h"

namespace {

// A temporary persistent data folder, with the log kept off the console.
class BenchFolder {
public:
    BenchFolder() {
        char pattern[] = "/tmp/nl-bench-save-XXXXXX";
        path_ = mkdtemp(pattern);
        nl::Paths::setDataFolder(path_);
        sink_ = nl::Log::addSink([](nl::LogLevel, const std::string&) {});
    }
    ~BenchFolder() {
        nl::Log::removeSink(sink_);
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

private:
    std::string path_;
    int sink_ = 0;
};

// Named as strings: a braced pair of literals would also read as a range of houses.
const std::vector<std::string> kHouses = {"House2_Pressure", "House1_GoodBad"};

nl::AllVignetteData progress() {
    auto data = nl::SaveGameData::LoadVignetteData(kHouses);
    data.saved_Dictionary["House2_Pressure"].miniLevel = 3;
    data.saved_Dictionary["House1_GoodBad"].miniLevel = 2;
    return data;
}

// The whole save: encoding, writing the new file, flushing it to the disk, renaming it.
void BM_SaveProgressFile(benchmark::State& state) {
    BenchFolder folder;
    auto data = progress();
    for (auto _ : state) {
        bool saved = nl::SaveGameData::SaveVignetteData(data);
        benchmark::DoNotOptimize(saved);
        if (!saved) state.SkipWithError("the save failed");
    }
}
BENCHMARK(BM_SaveProgressFile)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The encoding alone: record to bytes.
void BM_EncodeProgressRecord(benchmark::State& state) {
    BenchFolder folder;
    auto data = progress();
    for (auto _ : state) {
        auto bytes = nl::NrbfWriter::write(data.toNrbf(nl::SaveGameData::LibraryName));
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_EncodeProgressRecord)->Unit(benchmark::kMicrosecond);

// The load at start-up: reading, decoding and merging with the hierarchy.
void BM_LoadProgressFile(benchmark::State& state) {
    BenchFolder folder;
    nl::SaveGameData::SaveVignetteData(progress());
    for (auto _ : state) {
        auto data = nl::SaveGameData::LoadVignetteData(kHouses);
        benchmark::DoNotOptimize(data);
    }
}
BENCHMARK(BM_LoadProgressFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
