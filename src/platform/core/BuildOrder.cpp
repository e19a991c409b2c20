/*
 * Reads the build order into a list of scene names and a map from scene name to file stem, then
 * answers lookups in both directions. Entries of the wrong type are skipped and the rest kept, so
 * a partly damaged file still gives a usable order.
 */
#include "platform/core/BuildOrder.h"

#include "platform/core/ContentFiles.h"
#include "platform/core/Log.h"

namespace nl {

namespace {
constexpr const char* kFile = "build-order.json";

void readFiles(const nlohmann::json& doc, std::map<std::string, std::string>& files, bool quiet) {
    auto it = doc.find("files");
    if (it == doc.end()) return;
    if (!it->is_object()) {
        if (!quiet)
            Log::error(std::string(kFile) + ": \"files\" must map scene names to file names");
        return;
    }
    // A skipped entry leaves its scene on the default path, scenes/NAME.json.
    for (auto& [name, stem] : it->items()) {
        if (stem.is_string() && !stem.get<std::string>().empty())
            files[name] = stem.get<std::string>();
        else if (!quiet)
            Log::error(std::string(kFile) + ": files: \"" + name + "\": expected a file name");
    }
}
}  // namespace

BuildOrder BuildOrder::read(bool quiet) {
    BuildOrder order;
    auto text = ContentFiles::read(kFile);
    if (!text) {
        if (!quiet) Log::error(std::string(kFile) + ": " + ContentFiles::whyNotRead(kFile));
        return order;
    }
    std::optional<nlohmann::json> doc;
    if (quiet) {
        // Parsing without exceptions gives a discarded value for broken text; parseText() would
        // log the error.
        auto parsed = nlohmann::json::parse(*text, nullptr, false);
        if (!parsed.is_discarded()) doc = std::move(parsed);
    } else {
        doc = ContentFiles::parseText(*text, kFile);
    }
    if (!doc) return order;
    const nlohmann::json* list = nullptr;
    if (doc->is_object() && doc->contains("scenes")) list = &(*doc)["scenes"];
    // A bare array is taken as the scene list itself; it has no place for "files", so the map then
    // stays empty.
    if (doc->is_array()) list = &*doc;
    if (!list || !list->is_array()) {
        if (!quiet) Log::error(std::string(kFile) + ": expected {\"scenes\": [names...]}");
        return order;
    }
    for (auto& n : *list) {
        if (n.is_string())
            order.names_.push_back(n.get<std::string>());
        else if (!quiet)
            Log::error(std::string(kFile) + ": scene names must be strings");
    }
    if (doc->is_object()) readFiles(*doc, order.files_, quiet);
    return order;
}

std::string BuildOrder::scenePath(const std::string& name) const {
    if (auto it = files_.find(name); it != files_.end()) return "scenes/" + it->second + ".json";
    // With files {"Intro": "intro_a"}, "Intro" gives scenes/intro_a.json, "intro_a" gives an empty
    // path and "Other" gives scenes/Other.json.
    for (auto& [scene, stem] : files_)
        if (stem == name) return {};
    return "scenes/" + name + ".json";
}

std::string BuildOrder::sceneOfFile(const std::string& stem) const {
    // If two scenes share a stem, the name that sorts first wins, as the map is ordered by name.
    for (auto& [scene, file] : files_)
        if (file == stem) return scene;
    return stem;
}

}  // namespace nl
