/*
 * Checks one timeline entry in full when it is loaded and returns a function that later makes the
 * matching calls on Input. make picks a builder by the fields present, and the builders share
 * pair, position, action and pressRelease for the parts they have in common. The returned
 * functions hold copies of what they need, so the JSON may be gone by the time they run. An empty
 * function means the entry was refused, with the reason in error.
 */
#include "platform/input/ScriptedInputEvent.h"

#include <optional>

#include "platform/input/Input.h"
#include "platform/input/TiltMapper.h"
#include "platform/render/Screen.h"

namespace nl {

namespace {

using Fn = std::function<void(Input&)>;

// Exactly two numbers or nothing; callers word the error themselves, since they know the field's
// name.
std::optional<Vec2> pair(const nlohmann::json& j) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        return std::nullopt;
    return Vec2{j[0].get<float>(), j[1].get<float>()};
}

// Viewport positions are resolved when the event applies, so that they follow the screen size.
std::optional<std::function<Vec2()>> position(const nlohmann::json& e, std::string& error) {
    // "position" wins over "viewport", and a malformed one is refused without falling back to the
    // other.
    if (e.contains("position")) {
        if (auto p = pair(e["position"])) return [v = *p] { return v; };
        error = "\"position\" must be [x, y] in pixels";
        return std::nullopt;
    }
    if (e.contains("viewport")) {
        if (auto p = pair(e["viewport"]))
            return [v = *p] {
                // On a 1920 by 1080 screen, [0.5, 0.25] becomes (960, 270).
                return Vec2{v.x * static_cast<float>(Screen::width()),
                            v.y * static_cast<float>(Screen::height())};
            };
        error = "\"viewport\" must be [x, y] in fractions of the screen";
        return std::nullopt;
    }
    // Having neither field is no error here. A caller that must know whether a place was given has
    // to look for the fields itself, as mouseEvent does with hasPosition.
    return [] { return Vec2{}; };
}

// A missing or non-string action counts as a tap; a misspelt string is passed on for pressRelease
// to refuse.
std::string action(const nlohmann::json& e) {
    return e.contains("action") && e["action"].is_string() ? e["action"].get<std::string>() : "tap";
}

Fn pressRelease(const std::string& act, std::function<void(Input&)> press,
                std::function<void(Input&)> release, std::string& error) {
    if (act == "press") return press;
    if (act == "release") return release;
    if (act == "tap")
        return [press, release](Input& in) {
            // Both calls are made in the same run of the event, press first.
            press(in);
            release(in);
        };
    error = "\"action\" must be \"press\", \"release\" or \"tap\", not \"" + act + "\"";
    return {};
}

Fn keyEvent(const nlohmann::json& e, std::string& error) {
    // Indexing a const JSON object by an absent field is undefined, so this relies on make having
    // found "key" first.
    if (!e["key"].is_string()) return error = "\"key\" must be a key name", Fn{};
    auto k = keyFromName(e["key"].get<std::string>());
    if (!k) return error = "unknown key \"" + e["key"].get<std::string>() + "\"", Fn{};
    Key key = *k;
    return pressRelease(
        action(e), [key](Input& in) { in.pressKey(key); }, [key](Input& in) { in.releaseKey(key); },
        error);
}

Fn mouseEvent(const nlohmann::json& e, std::string& error) {
    auto at = position(e, error);
    if (!at) return {};
    int button = 0;
    if (e.contains("mouseButton")) {
        const auto& b = e["mouseButton"];
        // The range is checked as long long before the value is narrowed to int, so a large number
        // cannot wrap round into a valid button.
        if (!b.is_number_integer() || b.get<long long>() < 0 ||
            b.get<long long>() >= Input::kMouseButtons)
            return error = "\"mouseButton\" is 0, 1 or 2", Fn{};
        button = b.get<int>();
    }
    bool hasPosition = e.contains("position") || e.contains("viewport");
    // Without a position the pointer stays where it is, so a bare click lands at the current
    // place.
    auto move = [at = *at, hasPosition](Input& in) {
        if (hasPosition) in.moveMouse(at());
    };
    if (e.contains("mouse")) {  // a plain move: "mouse": [x, y] or with "position"/"viewport"
        // "mouse" settles the event as a move: any "click" or "mouseButton" beside it presses
        // nothing, and a pair given here wins over "position" and "viewport".
        if (auto p = pair(e["mouse"])) return [v = *p](Input& in) { in.moveMouse(v); };
        // A value that is no array, such as true, is accepted only when another field gives the
        // place.
        if (e["mouse"].is_array() || !hasPosition)
            return error = "\"mouse\" must be [x, y] in pixels", Fn{};
        return move;
    }
    // "click" overrides any "action", so it is a press and a release together.
    std::string act = e.contains("click") ? "tap" : action(e);
    Fn change = pressRelease(
        act, [button](Input& in) { in.pressMouseButton(button); },
        [button](Input& in) { in.releaseMouseButton(button); }, error);
    if (!change) return {};
    return [move, change](Input& in) {
        // Moving first puts the button change at the new place.
        move(in);
        change(in);
    };
}

Fn touchEvent(const nlohmann::json& e, std::string& error) {
    auto at = position(e, error);
    if (!at) return {};
    auto where = *at;
    if (e.contains("tap"))
        return [where](Input& in) {
            in.beginTouch(0, where());
            in.endTouch(0, where());
        };
    // "touch" must exist by now: make lets an entry in only with "touch" or "tap", and "tap" has
    // returned above.
    if (!e["touch"].is_number_integer()) return error = "\"touch\" must be a finger number", Fn{};
    int id = e["touch"].get<int>();
    // A missing phase becomes an empty string, which matches none of the names below and ends in
    // the error.
    std::string phase =
        e.contains("phase") && e["phase"].is_string() ? e["phase"].get<std::string>() : "";
    if (phase == "began") return [id, where](Input& in) { in.beginTouch(id, where()); };
    if (phase == "moved") return [id, where](Input& in) { in.moveTouch(id, where()); };
    if (phase == "ended") return [id, where](Input& in) { in.endTouch(id, where()); };
    if (phase == "canceled") return [id](Input& in) { in.cancelTouch(id); };
    error = "\"phase\" must be \"began\", \"moved\", \"ended\" or \"canceled\"";
    return {};
}

Fn tiltEvent(const nlohmann::json& e, std::string& error) {
    if (e.contains("tiltAngles")) {
        auto a = pair(e["tiltAngles"]);
        if (!a) return error = "\"tiltAngles\" must be [roll, pitch] in degrees", Fn{};
        // Worked out once at load: [30, 0] gives (sin 30°, 0, -cos 30°), about (0.5, 0, -0.87).
        Vec3 reading = TiltMapper::fromAngles(a->x, a->y);
        return [reading](Input& in) { in.setAcceleration(reading); };
    }
    const auto& t = e["tilt"];
    if (!t.is_array() || t.size() != 3 || !t[0].is_number() || !t[1].is_number() ||
        !t[2].is_number())
        return error = "\"tilt\" must be [x, y, z] in g", Fn{};
    Vec3 reading{t[0].get<float>(), t[1].get<float>(), t[2].get<float>()};
    return [reading](Input& in) { in.setAcceleration(reading); };
}

}  // namespace

// The order of the tests decides when an entry has fields of several kinds: key, then tilt, then
// touch, then mouse. Each builder counts on the fields tested here being present.
std::function<void(Input&)> ScriptedInputEvent::make(const nlohmann::json& e, std::string& error) {
    if (!e.is_object()) return error = "an event must be an object", Fn{};
    if (e.contains("key")) return keyEvent(e, error);
    if (e.contains("tilt") || e.contains("tiltAngles")) return tiltEvent(e, error);
    if (e.contains("touch") || e.contains("tap")) return touchEvent(e, error);
    if (e.contains("mouse") || e.contains("mouseButton") || e.contains("click"))
        return mouseEvent(e, error);
    error =
        "an event needs one of \"key\", \"tilt\", \"tiltAngles\", \"touch\", \"tap\", "
        "\"mouse\", \"mouseButton\" or \"click\"";
    return {};
}

}  // namespace nl
