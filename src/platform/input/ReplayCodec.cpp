/*
 * Turns a recording's header and its frames into JSON and back, checking types and ranges on the
 * way in. frame() writes only the fields that differ from the frame before, and readFrame() lays
 * those fields over the InputFrame it is given. Lines must therefore be read in order, into a
 * frame that still holds the previous one, starting from the same state the writer compared its
 * first frame with. A refused line returns false with a sentence in error.
 */
#include "platform/input/ReplayCodec.h"

#include <cmath>

namespace nl {

using nlohmann::json;

namespace {

constexpr int kMaxTouches = 20;
constexpr double kMaxCoordinate = 1e6;  // pixels; well past any screen
constexpr double kMaxReading = 16;      // g

template <std::size_t N>
json names(const std::array<bool, N>& keys) {
    // Starts past Key::Unknown, which pressKey() never sets and whose name keyFromName() would
    // refuse.
    json out = json::array();
    for (std::size_t k = 1; k < N; ++k)
        if (keys[k]) out.push_back(keyName(static_cast<Key>(k)));
    return out;
}

// Bit i stands for button i: left and middle together give 1 + 4 = 5.
template <std::size_t N>
int mask(const std::array<bool, N>& bits) {
    int m = 0;
    for (std::size_t i = 0; i < N; ++i)
        m |= bits[i] ? 1 << i : 0;
    return m;
}

// Six numbers per touch, in the order readTouch() expects. The phase is stored as its number, so
// reordering TouchPhase would change the meaning of existing recordings.
json touches(const std::vector<Touch>& list) {
    json out = json::array();
    for (const Touch& t : list)
        out.push_back({t.fingerId, static_cast<int>(t.phase), t.position.x, t.position.y,
                       t.deltaPosition.x, t.deltaPosition.y});
    return out;
}

// Accepts values from -limit to limit, both included, and leaves the target alone on failure. A
// caller that needs a value of zero or more checks the sign itself.
bool number(const json& v, double limit, float& into) {
    if (!v.is_number()) return false;
    double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > limit) return false;
    // A float that frame() wrote was widened to double, so narrowing it here gives the same float
    // back.
    into = static_cast<float>(d);
    return true;
}

bool vec2(const json& v, double limit, Vec2& into) {
    return v.is_array() && v.size() == 2 && number(v[0], limit, into.x) &&
           number(v[1], limit, into.y);
}

template <std::size_t N>
bool readNames(const json& v, std::array<bool, N>& keys, std::string& error) {
    // The comma expression sets the message and then returns false; the readers below use the same
    // form.
    if (!v.is_array() || v.size() > N) return error = "a key list must be a list of names", false;
    // A list replaces the whole array rather than adding to it, so an empty list means no keys.
    // Repeated names do no harm.
    keys.fill(false);
    for (const json& name : v) {
        auto key = name.is_string() ? keyFromName(name.get<std::string>()) : std::nullopt;
        if (!key) return error = "unknown key " + name.dump(), false;
        keys[static_cast<std::size_t>(*key)] = true;
    }
    return true;
}

template <std::size_t N>
bool readMask(const json& v, std::array<bool, N>& bits) {
    // For three buttons the range is 0 to 7. An unsigned number too large for long long turns
    // negative in the conversion and is refused as well.
    if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() >= (1 << N))
        return false;
    int m = v.get<int>();
    for (std::size_t i = 0; i < N; ++i)
        bits[i] = (m >> i) & 1;
    return true;
}

bool readTouch(const json& v, Touch& t) {
    if (!v.is_array() || v.size() != 6 || !v[0].is_number_integer() || !v[1].is_number_integer())
        return false;
    long long id = v[0].get<long long>(), phase = v[1].get<long long>();
    // The phase is checked before the cast, so that no value outside TouchPhase gets into a Touch.
    if (id < 0 || id > 1000 || phase < 0 || phase > static_cast<int>(TouchPhase::Canceled))
        return false;
    t.fingerId = static_cast<int>(id);
    t.phase = static_cast<TouchPhase>(phase);
    return number(v[2], kMaxCoordinate, t.position.x) &&
           number(v[3], kMaxCoordinate, t.position.y) &&
           number(v[4], kMaxCoordinate, t.deltaPosition.x) &&
           number(v[5], kMaxCoordinate, t.deltaPosition.y);
}

bool readTouches(const json& v, std::vector<Touch>& into, std::string& error) {
    if (!v.is_array() || v.size() > kMaxTouches)
        return error = "\"touches\" must be a list of at most 20 touches", false;
    into.clear();
    for (const json& t : v) {
        // Read into a local first: readTouch() may fill part of it before it fails, and only
        // complete touches join the list.
        Touch touch;
        if (!readTouch(t, touch))
            return error = "a touch must be [finger, phase 0-4, x, y, dx, dy]", false;
        into.push_back(touch);
    }
    return true;
}

bool readTilt(const json& v, Vec3& into) {
    return v.is_array() && v.size() == 3 && number(v[0], kMaxReading, into.x) &&
           number(v[1], kMaxReading, into.y) && number(v[2], kMaxReading, into.z);
}

}  // namespace

json ReplayCodec::header(const ReplayHeader& h) {
    return {{"format", ReplayHeader::kFormat},
            {"version", h.version},
            {"seed", h.seed},
            {"scene", h.scene},
            {"size", {h.width, h.height}},
            {"developer", h.developer}};
}

bool ReplayCodec::readHeader(const json& line, ReplayHeader& out, std::string& error) {
    if (!line.is_object() || line.value("format", json()) != ReplayHeader::kFormat)
        return error = "it is not a recording of this game (no \"format\": \"" +
                       std::string(ReplayHeader::kFormat) + "\" on its first line)",
               false;
    // value() returns a copy, which the reference keeps alive. A missing field becomes a JSON null
    // here and for the fields below, and so fails its type check with that field's own message.
    const json& version = line.value("version", json());
    if (!version.is_number_integer())
        return error = "its first line names no format version", false;
    // Checked before the other fields, so a recording of another version is reported as such and
    // not as having a bad field.
    if (version.get<long long>() != ReplayHeader::kVersion)
        return error = "it is a recording of format version " + version.dump() +
                       " and this build plays version " + std::to_string(ReplayHeader::kVersion) +
                       " only",
               false;
    const json& seed = line.value("seed", json());
    const json& scene = line.value("scene", json());
    const json& size = line.value("size", json());
    // The JSON parser stores whole numbers without a minus sign as unsigned, so this refuses
    // negatives and fractions yet keeps the full 64-bit range.
    if (!seed.is_number_unsigned()) return error = "its \"seed\" is not a whole number", false;
    if (!scene.is_string() || scene.get<std::string>().empty() ||
        scene.get<std::string>().size() > 200)
        return error = "its \"scene\" is not a scene name", false;
    // Both numbers are compared as long long, so one too large for int is refused before the
    // conversion below.
    if (!size.is_array() || size.size() != 2 || !size[0].is_number_integer() ||
        !size[1].is_number_integer() || size[0].get<long long>() < 1 ||
        size[0].get<long long>() > 8192 || size[1].get<long long>() < 1 ||
        size[1].get<long long>() > 8192)
        return error = "its \"size\" is not [width, height] from 1 to 8192 pixels", false;
    // out is written only from here on, so a refused header leaves it as it was.
    out.version = ReplayHeader::kVersion;
    out.seed = seed.get<std::uint64_t>();
    out.scene = scene.get<std::string>();
    out.width = size[0].get<int>();
    out.height = size[1].get<int>();
    // This field is optional: if it is absent or anything but a JSON true, it reads as false and
    // is no error.
    out.developer = line.value("developer", json(false)) == true;
    return true;
}

// A frame equal to the one before gives an empty object. The one-frame flags are compared in the
// same way: when Space is pressed, that frame has "keys" and "down" naming it, and the next, with
// Space still held, has only an empty "down".
json ReplayCodec::frame(const InputFrame& now, const InputFrame& before) {
    json out = json::object();
    if (now.dt != before.dt) out["dt"] = now.dt;
    if (now.acceleration != before.acceleration)
        out["tilt"] = {now.acceleration.x, now.acceleration.y, now.acceleration.z};
    if (now.held != before.held) out["keys"] = names(now.held);
    if (now.down != before.down) out["down"] = names(now.down);
    if (now.up != before.up) out["up"] = names(now.up);
    if (now.axis != before.axis) out["axis"] = now.axis;
    // The three masks are written together when one of them changes, as readFrame() accepts them
    // only as a set.
    if (now.buttons != before.buttons || now.buttonsDown != before.buttonsDown ||
        now.buttonsUp != before.buttonsUp)
        out["buttons"] = {mask(now.buttons), mask(now.buttonsDown), mask(now.buttonsUp)};
    if (now.mouse != before.mouse) out["mouse"] = {now.mouse.x, now.mouse.y};
    if (now.scroll != before.scroll) out["scroll"] = {now.scroll.x, now.scroll.y};
    if (now.mousePresent != before.mousePresent) out["mousePresent"] = now.mousePresent;
    json t = touches(now.touches);
    if (t != touches(before.touches)) out["touches"] = std::move(t);
    return out;
}

// A field that is absent keeps the value already in f; it is not reset to a default. Fields are
// stored as they are read, so after a false return f may hold part of the line and should not be
// played.
bool ReplayCodec::readFrame(const json& line, InputFrame& f, std::string& error) {
    if (!line.is_object()) return error = "a frame line must be an object", false;
    auto bad = [&](const char* what) { return error = what, false; };
    // number() lets negatives down to -1 through, hence the separate test against 0.
    if (line.contains("dt") && (!number(line["dt"], 1, f.dt) || f.dt < 0))
        return bad("\"dt\" must be a frame time from 0 to 1 second");
    if (line.contains("tilt") && !readTilt(line["tilt"], f.acceleration))
        return bad("\"tilt\" must be [x, y, z] in g");
    if (line.contains("keys") && !readNames(line["keys"], f.held, error)) return false;
    if (line.contains("down") && !readNames(line["down"], f.down, error)) return false;
    if (line.contains("up") && !readNames(line["up"], f.up, error)) return false;
    if (line.contains("axis") && !number(line["axis"], 1, f.axis))
        return bad("\"axis\" must be from -1 to 1");
    if (line.contains("buttons")) {
        const json& b = line["buttons"];
        if (!b.is_array() || b.size() != 3 || !readMask(b[0], f.buttons) ||
            !readMask(b[1], f.buttonsDown) || !readMask(b[2], f.buttonsUp))
            return bad("\"buttons\" must be three masks of the mouse buttons");
    }
    if (line.contains("mouse") && !vec2(line["mouse"], kMaxCoordinate, f.mouse))
        return bad("\"mouse\" must be [x, y] in pixels");
    if (line.contains("scroll") && !vec2(line["scroll"], kMaxCoordinate, f.scroll))
        return bad("\"scroll\" must be [x, y]");
    if (line.contains("mousePresent")) {
        if (!line["mousePresent"].is_boolean())
            return bad("\"mousePresent\" must be true or false");
        f.mousePresent = line["mousePresent"].get<bool>();
    }
    if (line.contains("touches") && !readTouches(line["touches"], f.touches, error)) return false;
    return true;
}

}  // namespace nl
