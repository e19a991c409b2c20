/*
 * Turns a JSON timeline into calls on Input, run frame by frame. load reads the file and hands it
 * to parse, which keeps the usable events sorted by frame; apply then runs those that have come
 * due. steerByKeys lays the W/A/S/D tilt over the reading the events set, so it has to follow
 * apply to pick up a tilt set in the same frame.
 */
#include "platform/input/ScriptedInput.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputEvent.h"
#include "platform/save/SaveFile.h"

namespace nl {

std::unique_ptr<ScriptedInput> ScriptedInput::load(const std::string& path, float frameSeconds) {
    // Read whole and bounded, and only from a regular file: a folder, a device or a named pipe
    // no one writes to is refused at once instead of failing mid-read or waiting for ever.
    SaveFile::ReadResult file = SaveFile::read(path, kMaxFileSize);
    if (file.status != SaveFile::ReadResult::Status::Read) {
        Log::error("Cannot read the input timeline " + path + ": " + file.error + ".");
        return nullptr;
    }
    nlohmann::json doc = nlohmann::json::parse(file.bytes, nullptr, false);
    if (doc.is_discarded()) {
        Log::error("The input timeline " + path + " is not valid JSON.");
        return nullptr;
    }
    return parse(doc, frameSeconds, path);
}

namespace {
bool frameOf(const nlohmann::json& e, float frameSeconds, std::uint64_t& frame,
             std::string& error) {
    if (e.contains("frame")) {
        if (!e["frame"].is_number_integer() || e["frame"].get<long long>() < 1)
            return error = "\"frame\" must be a whole number from 1", false;
        frame = e["frame"].get<std::uint64_t>();
        return true;
    }
    if (e.contains("time")) {
        if (!e["time"].is_number() || e["time"].get<double>() < 0)
            return error = "\"time\" must be a number of seconds from 0", false;
        double t = e["time"].get<double>();
        // The 1e-6 makes up for a quotient that rounding leaves just under a whole number. With
        // frames of 0.1 s, time 0.3 gives about 2.99999996; the nudge lifts it past 3, so the
        // event lands on frame 4 and not 3.
        frame = 1 + static_cast<std::uint64_t>(std::floor(t / frameSeconds + 1e-6));
        return true;
    }
    frame = 1;
    return true;
}
}  // namespace

std::unique_ptr<ScriptedInput> ScriptedInput::parse(const nlohmann::json& document,
                                                    float frameSeconds, const std::string& source) {
    const nlohmann::json* list = &document;
    if (document.is_object() && document.contains("events")) list = &document["events"];
    if (!list->is_array()) {
        Log::error(source + ": an input timeline is a list of events.");
        return nullptr;
    }
    auto script = std::make_unique<ScriptedInput>();
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& e = (*list)[i];
        std::string error;
        std::uint64_t frame = 1;
        std::function<void(Input&)> run;
        // On failure, error tells the cases apart: frameOf has set it for a bad frame or time,
        // while an entry that is no object leaves it empty.
        if (e.is_object() && frameOf(e, frameSeconds, frame, error))
            run = ScriptedInputEvent::make(e, error);
        else if (error.empty())
            error = "an event must be an object";
        if (!run) {
            Log::warning(source + ": event " + std::to_string(i) + " is left out: " + error);
            continue;
        }
        script->events_.push_back({frame, i, std::move(run)});
    }
    // Stable, so events of one frame keep their list order and a press listed before its release
    // runs first.
    std::stable_sort(script->events_.begin(), script->events_.end(),
                     [](const Event& a, const Event& b) { return a.frame < b.frame; });
    return script;
}

void ScriptedInput::apply(Input& input, std::uint64_t frame) {
    // next_ only moves forward: an event runs once, and those of a skipped frame run at the next
    // call.
    while (next_ < events_.size() && events_[next_].frame <= frame)
        events_[next_++].run(input);
}

}  // namespace nl

namespace nl {

void ScriptedInput::steerByKeys(Input& input, float dt) {
    // Taken before update, which overwrites the source.
    bool wasKeys = keys_.source() == TiltSource::Keys;
    // A reading other than the keys' own was set by the timeline since the last frame.
    Vec3 now = input.acceleration();
    if (!wasKeys || now.x != keyed_.x || now.y != keyed_.y || now.z != keyed_.z) scripted_ = now;
    TiltEmulator::Sources s;
    s.up = input.key(Key::W);
    s.left = input.key(Key::A);
    s.down = input.key(Key::S);
    s.right = input.key(Key::D);
    // From a centred stick, D held for 0.1 s gives 0.1 / 0.4 = 0.25 of the way, or 0.25 * 45 =
    // 11.25° of roll.
    Vec3 reading = keys_.update(s, dt);
    // The source stays Keys while a released stick ramps back, so the timeline's reading returns
    // only once it is centred.
    if (keys_.source() == TiltSource::Keys)
        input.setAcceleration(keyed_ = reading);
    else if (wasKeys)
        input.setAcceleration(scripted_);
}

}  // namespace nl
