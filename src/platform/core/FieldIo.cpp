/*
 * Checks JSON values from content files and turns them into numbers, vectors, colours and whole
 * records. The field templates test a value's kind and pass it on to the readers here, which
 * report trouble through the FieldContext and return false. The number, vector and colour readers
 * write their output once the entire value has passed, so a bad value leaves the field as it was.
 * Records are walked through the type's field table, in both directions, and references to
 * components are split into an object part and an index.
 */
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/Describe.h"
#include "platform/core/RenamedNames.h"

namespace nl::fieldio {

const char* kindName(const nlohmann::json& j) {
    return j.type_name();
}

// Returns false in every case, so a reader can report and fail in one return statement.
bool wrongType(const nlohmann::json& j, const char* expected, FieldContext& ctx) {
    ctx.report(std::string("expected ") + expected + ", found " + kindName(j));
    return false;
}

// The caller must have checked that the value is a number, because the JSON library throws when it
// converts another kind to double.
bool number(const nlohmann::json& j, double& out, FieldContext& ctx) {
    double d = j.get<double>();
    if (!withinBounds(d)) {
        ctx.report("out of range: " + j.dump() + " (numbers here stay within +-1e6)");
        return false;
    }
    out = d;
    return true;
}

bool whole(const nlohmann::json& j, long long& out, FieldContext& ctx) {
    // Unsigned values are compared as unsigned. Read as long long, 18446744073709551615 would turn
    // into -1 and pass the range test.
    bool inRange = j.is_number_unsigned()
                       ? j.get<unsigned long long>() <= static_cast<unsigned long long>(kMaxWhole)
                       : j.get<long long>() >= -kMaxWhole && j.get<long long>() <= kMaxWhole;
    if (!inRange) {
        ctx.report("out of range: " + j.dump() + " (whole numbers here stay within +-1e9)");
        return false;
    }
    out = j.get<long long>();
    return true;
}

// `out` must point at n floats in a row, with n at most 4, the number of keys. `minimum` applies
// to the list form alone.
bool floats(const nlohmann::json& j, float* out, int n, int minimum, FieldContext& ctx,
            const char* what) {
    static const char* keys[] = {"x", "y", "z", "w"};
    if (j.is_array()) {
        if (j.size() < static_cast<std::size_t>(minimum) || j.size() > static_cast<std::size_t>(n))
            return wrongType(j, what, ctx);
        // Parts are gathered here first, so a bad last entry does not leave the earlier ones
        // written. With n 3 and minimum 2, [1, 2] sets x and y and leaves z unchanged.
        double v[4] = {};
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) return wrongType(j, what, ctx);
            if (!number(j[i], v[i], ctx)) return false;
        }
        for (std::size_t i = 0; i < j.size(); ++i)
            out[i] = static_cast<float>(v[i]);
        return true;
    }
    if (j.is_object()) {
        // Members that are absent keep their old value: {"y": 5} changes y alone. Keys other than
        // the first n are passed over without a report.
        double v[4] = {};
        bool given[4] = {};
        for (int i = 0; i < n; ++i) {
            auto it = j.find(keys[i]);
            if (it == j.end()) continue;
            if (!it->is_number()) return wrongType(j, what, ctx);
            if (!number(*it, v[i], ctx)) return false;
            given[i] = true;
        }
        for (int i = 0; i < n; ++i)
            if (given[i]) out[i] = static_cast<float>(v[i]);
        return true;
    }
    return wrongType(j, what, ctx);
}

bool color(const nlohmann::json& j, Color& out, FieldContext& ctx) {
    if (j.is_string()) {
        // "#rrggbb" or "#rrggbbaa"
        std::string s = j.get<std::string>();
        // Alpha starts at 255, so the short form is opaque: "#ff8000" yields 255, 128, 0 and 255,
        // stored as about 1, 0.5, 0 and 1.
        unsigned r = 0, g = 0, b = 0, a = 255;
        int n = 0;
        // For any other length n stays 0 and the test below reports it. The long form must yield
        // all four parts.
        if (s.size() == 7 || s.size() == 9)
            n = std::sscanf(s.c_str(), "#%2x%2x%2x%2x", &r, &g, &b, &a);
        if (n < 3 || (s.size() == 9 && n < 4)) return wrongType(j, "a colour \"#rrggbb[aa]\"", ctx);
        out = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
        return true;
    }
    // A list of three gets alpha 1, whatever alpha the field had before. List entries are parts as
    // they stand, not divided by 255.
    float v[4] = {out.r, out.g, out.b, 1.0f};
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        for (std::size_t i = 0; i < j.size(); ++i) {
            double d = 0;
            if (!j[i].is_number()) return wrongType(j, "a colour [r, g, b, a]", ctx);
            if (!number(j[i], d, ctx)) return false;
            v[i] = static_cast<float>(d);
        }
        out = {v[0], v[1], v[2], v[3]};
        return true;
    }
    return wrongType(j, "a colour [r, g, b, a] or \"#rrggbb\"", ctx);
}

// `self` must be an object of the type that `info` describes. Fields missing from the JSON keep
// their values, and a bad or unknown field is reported without stopping the others, so true means
// just that the value was an object.
bool loadRecord(const TypeInfo& info, void* self, const nlohmann::json& j, FieldContext& c) {
    if (!j.is_object()) return wrongType(j, "an object", c);
    for (auto it = j.begin(); it != j.end(); ++it) {
        // The key stays on the path while its value loads, so reports from inside name the right
        // field. Each push needs its pop, or later reports would carry a stale path.
        c.push(it.key());
        if (const FieldInfo* f = info.field(it.key()))
            f->load(self, it.value(), c);
        else if (!info.ignores(it.key()))
            c.report("unknown field" + RenamedNames::fieldHint(info, it.key()));
        c.pop();
    }
    return true;
}

nlohmann::json dumpRecord(const TypeInfo& info, const void* self) {
    nlohmann::json o = nlohmann::json::object();
    for (auto& f : info.fields)
        o[f.name] = f.dump(self);
    return o;
}

}  // namespace nl::fieldio

namespace nl::fieldio {

// A plain "Walls" gives itself and index -1; {"path": "Walls", "index": 2} gives "Walls" and 2.
// `object` points into `j`, so it is valid only as long as `j` is.
bool componentIndex(const nlohmann::json& j, const nlohmann::json*& object, int& index,
                    FieldContext& ctx) {
    object = &j;
    index = -1;
    if (!j.is_object()) return true;
    // Without a "path" the whole object is passed on, which lets the {"template": name} form reach
    // the resolver.
    if (auto p = j.find("path"); p != j.end()) object = &*p;
    auto i = j.find("index");
    if (i == j.end()) return true;
    if (!i->is_number_integer() || i->get<long long>() < 0) {
        ctx.report("a reference's \"index\" is a whole number from 0");
        return false;
    }
    index = static_cast<int>(i->get<long long>());
    return true;
}

std::string severalOfType(const SceneObject& target, std::size_t count) {
    return "the object \"" + target.path() + "\" holds " + std::to_string(count) +
           " components of the field's type: name one with {\"path\": \"" + target.path() +
           "\", \"index\": n}";
}

}  // namespace nl::fieldio
