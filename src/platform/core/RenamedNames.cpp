/*
 * Answers what an old type or field name is called now, from a JSON text built into the program.
 * The text is parsed on the first query and kept for the rest of the run, so the views handed out
 * stay valid. The hint functions turn an answer into the tail of an error message.
 */
#include "platform/core/RenamedNames.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"

namespace nl {

// The table's text, put into a source file of the build folder by cmake/renamed-names.cmake.
extern const char kRenamedNamesTable[];

namespace {

struct Table {
    RenamedNames::Names types, fields;
};

const Table& table() {
    static const Table t = [] {
        Table out;
        // Types are read before fields, so a fault in the fields still leaves the types usable.
        try {
            auto j = nlohmann::json::parse(kRenamedNamesTable);
            for (auto& [k, v] : j.at("types").items())
                out.types.emplace(k, v.get<std::string>());
            for (auto& [k, v] : j.at("fields").items())
                out.fields.emplace(k, v.get<std::string>());
        } catch (const nlohmann::json::exception& e) {  // messages only go without the hints
            Log::error(std::string("The table of renamed names cannot be read: ") + e.what());
        }
        return out;
    }();
    return t;
}

std::string_view lookUp(const RenamedNames::Names& names, std::string_view old) {
    // The map's transparent comparison lets a string_view be looked up without making a string.
    auto it = names.find(old);
    return it == names.end() ? std::string_view{} : std::string_view{it->second};
}

std::string hint(std::string_view now) {
    return now.empty() ? std::string{} : ": it is now called \"" + std::string(now) + "\"";
}

}  // namespace

std::string_view RenamedNames::newType(std::string_view old) {
    return lookUp(table().types, old);
}

std::string_view RenamedNames::newField(std::string_view old) {
    return lookUp(table().fields, old);
}

const RenamedNames::Names& RenamedNames::types() {
    return table().types;
}

const RenamedNames::Names& RenamedNames::fields() {
    return table().fields;
}

std::string RenamedNames::typeHint(std::string_view old) {
    return hint(newType(old));
}

std::string RenamedNames::fieldHint(const TypeInfo& type, std::string_view old) {
    std::string_view now = newField(old);
    // A field renamed from "a" to "b" gives a hint only if this type has a field "b".
    return type.field(now) ? hint(now) : std::string{};
}

}  // namespace nl
