/*
 * Builds a clip from its JSON and turns playing time into time within the clip. Parsing only gives
 * up when the clip itself is no object: a bad curve or event is reported and dropped while the
 * rest are kept. As entries are read, the latest key or event time is gathered, because it serves
 * as the length when the file gives none.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace nl {

namespace {

std::optional<OpArg> readArgument(const nlohmann::json& j) {
    if (j.is_boolean()) return OpArg(j.get<bool>());
    // Integers must be tested before numbers in general, since is_number() is true for both: 3
    // becomes an int, 3.5 a float.
    if (j.is_number_integer()) return OpArg(j.get<int>());
    if (j.is_number()) return OpArg(j.get<float>());
    if (j.is_string()) return OpArg(j.get<std::string>());
    if (j.is_null()) return OpArg();
    return std::nullopt;
}

std::optional<AnimationEvent> readEvent(const nlohmann::json& e, const std::string& where,
                                        const AnimationCurve::Report& report) {
    AnimationEvent ev;
    // The order matters: each contains() guards the [] after it, because reading a missing key of
    // a const json object is undefined.
    if (!e.is_object() || !e.contains("operation") || !e["operation"].is_string() ||
        !e.contains("time") || !e["time"].is_number() || e["time"].get<float>() < 0) {
        report(where, "an event needs a \"time\" of 0 or more and an \"operation\" name");
        return std::nullopt;
    }
    ev.time = e["time"].get<float>();
    ev.operation = e["operation"].get<std::string>();
    if (auto a = e.find("argument"); a != e.end()) {
        auto arg = readArgument(*a);
        if (!arg) {
            report(where + ".argument", "expected a number, a text or true/false");
            return std::nullopt;
        }
        ev.argument = *arg;
    }
    return ev;
}

}  // namespace

double AnimationClip::clipTime(double seconds) const {
    // A length of 0 would make fmod return NaN, so it is answered first. With a length of 2, 5
    // seconds of playing gives 1 in a looping clip and 2 in one that stops at its end.
    if (length <= 0) return 0;
    if (loop) return std::fmod(seconds, static_cast<double>(length));
    return std::min(seconds, static_cast<double>(length));
}

std::optional<AnimationClip> AnimationClip::parse(const std::string& name, const nlohmann::json& j,
                                                  const std::string& where,
                                                  const AnimationCurve::Report& report) {
    if (!j.is_object()) {
        report(where, "a clip must be a JSON object");
        return std::nullopt;
    }
    AnimationClip clip;
    clip.name = name;
    clip.loop = j.value("loop", false);
    float end = 0;
    if (auto curves = j.find("curves"); curves != j.end()) {
        for (std::size_t i = 0; curves->is_array() && i < curves->size(); ++i)
            if (auto c = AnimationCurve::parse(
                    (*curves)[i], where + ".curves[" + std::to_string(i) + "]", report)) {
                end = std::max(end, c->endTime());
                clip.curves.push_back(std::move(*c));
            }
        if (!curves->is_array()) report(where + ".curves", "expected a list of curves");
    }
    if (auto events = j.find("events"); events != j.end()) {
        for (std::size_t i = 0; events->is_array() && i < events->size(); ++i)
            if (auto e =
                    readEvent((*events)[i], where + ".events[" + std::to_string(i) + "]", report)) {
                end = std::max(end, e->time);
                clip.events.push_back(std::move(*e));
            }
        if (!events->is_array()) report(where + ".events", "expected a list of events");
    }
    // The sort is stable, so events at the same time keep their order in the file, which is also
    // the order they fire in.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    clip.length = end;
    if (auto length = j.find("length"); length != j.end()) {
        if (!length->is_number() || length->get<float>() < 0)
            report(where + ".length", "expected a length in seconds");
        else
            clip.length = length->get<float>();
        // This is a report only: with a key at 2 and a length of 1.5 the clip is still returned,
        // and it ends at 1.5.
        if (clip.length < end)
            report(where + ".length", "keys or events lie past the clip's length");
    }
    return clip;
}

}  // namespace nl
