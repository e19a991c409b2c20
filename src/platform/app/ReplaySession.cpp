/*
 * Chooses where a run's input comes from and, if asked, records it. open reads the recording's
 * header, begin settles the seed and sets up the pilot and the writer, beforeFrame fills the input
 * ahead of a frame, and finish closes the file. A replay rules out the pilot, while recording can
 * accompany either of them or plain input.
 */
#include "platform/app/ReplaySession.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"

namespace nl {

bool ReplaySession::open(const AppOptions& options) {
    options_ = options;
    if (options.replay.empty()) return true;
    std::string error;
    if (!reader_.open(options.replay, error)) {
        Log::error("Cannot play the recording " + options.replay + ": " + error + ".");
        return false;
    }
    replaying_ = true;
    return true;
}

void ReplaySession::begin(Engine& engine, std::uint64_t defaultSeed, const std::string& scene) {
    std::uint64_t seed = options_.seed.value_or(defaultSeed);
    if (replaying_) {
        // The recorded seed wins even over --seed, since the recorded input only fits a game that
        // draws the same random numbers.
        seed = reader_.header().seed;
        if (options_.autoplay)
            Log::info("A replay plays the recorded input: --autoplay is left out.");
        Log::info("Replaying " + options_.replay + " (seed " + std::to_string(seed) + ").");
    } else if (options_.autoplay) {
        if (InputPilot::autoplay())
            pilot_ = InputPilot::autoplay()();
        else
            Log::warning("This build has no autoplay pilot: --autoplay is left out.");
    }
    engine.random().reseed(seed);
    if (options_.record.empty()) return;
    ReplayHeader header;
    header.seed = seed;
    header.scene = scene;
    header.width = Screen::width();
    header.height = Screen::height();
    header.developer = options_.developer;
    // If the file cannot be opened the run continues unrecorded: beforeFrame checks isOpen before
    // it writes.
    if (!writer_.open(options_.record, header)) return;
    Log::info("Recording to " + options_.record + " (seed " + std::to_string(seed) + ").");
    if (pilot_) pilot_->beingRecorded();
}

bool ReplaySession::beforeFrame(Engine& engine, float& dt) {
    Input& input = *engine.system<Input>();
    if (replaying_) {
        InputFrame frame;
        std::string error;
        switch (reader_.next(frame, error)) {
            case ReplayReader::Next::End:
                Log::info("The replay ended after " + std::to_string(reader_.frames()) +
                          " frames.");
                return false;
            case ReplayReader::Next::Bad:
                Log::error("The replay " + options_.replay + " stops at " + error + ".");
                damaged_ = true;
                return false;
            case ReplayReader::Next::Frame:
                input.restore(frame);
                dt = frame.dt;
                break;
        }
    } else if (pilot_) {
        pilot_->beforeFrame(input);
    }
    // Captured after the replay or the pilot has set the input, and with the replayed dt, so the
    // file holds what the game is about to read.
    if (writer_.isOpen()) {
        InputFrame frame = input.capture();
        frame.dt = dt;
        writer_.write(frame);
    }
    return true;
}

void ReplaySession::finish() {
    writer_.close();
}

}  // namespace nl
