#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/app/AppOptions.h"
#include "platform/input/InputPilot.h"
#include "platform/input/ReplayReader.h"
#include "platform/input/ReplayWriter.h"

namespace nl {

class Engine;

// What feeds a run's input besides the device, frame by frame: a replay (`--replay`), the autoplay
// pilot (`--autoplay`), and the recording of whatever the game then reads (`--record`). Both
// runners drive it the same way: open before the engine exists, begin once it does, and
// beforeFrame before every frame.
class ReplaySession {
public:
    // Reads a replay's header; false (with an error in the log) if it cannot be played, in which
    // case the run must not start.
    bool open(const AppOptions& options);
    bool replaying() const { return replaying_; }
    // A replay's start: its scene, screen size and developer flag.
    const ReplayHeader& replayed() const { return reader_.header(); }

    // Seeds the run's generator (the replay's seed, else --seed, else `defaultSeed`), makes the
    // pilot and starts the recording; `scene` is the scene the run starts in.
    void begin(Engine& engine, std::uint64_t defaultSeed, const std::string& scene);
    // Before a frame of `dt` seconds: the replayed input and frame time, or the pilot's input; then
    // the recording of it. False once a replay has run out (or turned out damaged).
    bool beforeFrame(Engine& engine, float& dt);
    // Whether the replay stopped at a damaged frame rather than at its end: the run then fails.
    bool damaged() const { return damaged_; }
    void finish();

private:
    AppOptions options_;
    ReplayReader reader_;
    ReplayWriter writer_;
    std::unique_ptr<InputPilot> pilot_;
    bool replaying_ = false;
    bool damaged_ = false;
};

}  // namespace nl
