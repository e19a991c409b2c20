/*
 * Works out which scenes may draw each sprite by searching the game's JSON files for strings that
 * equal a known sprite name. From a scene the search goes on through the templates and animations
 * it names, and what it finds is booked under the scene's name. The templates of the first scene
 * in the build order give the persistent sprites. Data files come last, because their sprites are
 * booked to every scene collected by then.
 */
#include "SpriteUsage.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

namespace nl::art {

namespace {

namespace fs = std::filesystem;

// Names of the .json files directly in a folder, without the extension and in sorted order. A
// folder that cannot be opened gives an empty set instead of an exception.
std::set<std::string> stems(const fs::path& dir) {
    std::set<std::string> out;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(dir, ec))
        if (e.path().extension() == ".json") out.insert(e.path().stem().string());
    return out;
}

// Collects string values at any depth. Object keys are not looked at, so a name used only as a key
// is not found.
void strings(const nlohmann::json& j, std::set<std::string>& out) {
    if (j.is_string())
        out.insert(j.get<std::string>());
    else if (j.is_structured())
        for (const auto& v : j)
            strings(v, out);
}

// Follows names from file to file. It has no knowledge of the files' layout: a string counts as a
// reference whenever it equals a known name, whatever field it stands in.
class Reader {
public:
    Reader(const fs::path& content, const std::set<std::string>& sprites,
           std::vector<std::string>& problems)
        : content_(content),
          sprites_(sprites),
          templates_(stems(content / "templates")),
          animations_(stems(content / "animations")),
          problems_(problems) {}

    // The sprites a file names, directly or through the templates and animations it names.
    std::set<std::string> spritesOf(const std::string& folder, const std::string& name) {
        std::set<std::string> found;
        std::set<std::string> seen;
        visit(folder, name, found, seen);
        return found;
    }

    // The templates a file names directly.
    std::set<std::string> templatesOf(const std::string& folder, const std::string& name) {
        std::set<std::string> out;
        for (const std::string& s : read(folder, name))
            if (templates_.count(s)) out.insert(s);
        return out;
    }

private:
    // Parsing without exceptions turns a missing or broken file into a discarded document, which
    // adds a problem and returns no strings, so the scan carries on with the other files.
    std::set<std::string> read(const std::string& folder, const std::string& name) {
        fs::path path = content_ / folder / (name + ".json");
        std::ifstream in(path);
        nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        std::set<std::string> out;
        if (doc.is_discarded())
            problems_.push_back(path.string() + ": cannot be read; its sprites are not grouped");
        else
            strings(doc, out);
        return out;
    }

    void visit(const std::string& folder, const std::string& name, std::set<std::string>& found,
               std::set<std::string>& seen) {
        // Stops files that name each other from recursing for ever. The folder is part of the key,
        // so a template and an animation of the same name are both visited.
        if (!seen.insert(folder + "/" + name).second) return;
        for (const std::string& s : read(folder, name)) {
            // The three tests are independent: one string can be a sprite and also lead on to a
            // template and an animation.
            if (sprites_.count(s)) found.insert(s);
            if (templates_.count(s)) visit("templates", s, found, seen);
            if (animations_.count(s)) visit("animations", s, found, seen);
        }
    }

    fs::path content_;
    // Held by reference, like the problems list, so the caller's objects must outlive the reader.
    const std::set<std::string>& sprites_;
    std::set<std::string> templates_, animations_;
    std::vector<std::string>& problems_;
};

// The scene name each scene file is loaded by: its stem, unless the build order's "files" gives
// that file to a scene of another name.
std::map<std::string, std::string> sceneNamesOfFiles(const fs::path& content) {
    // The entry maps scene to file, and this turns it round: "A": "b" is stored as b -> A. Without
    // a usable entry the map stays empty and each file keeps its stem as its scene name.
    std::ifstream in(content / "build-order.json");
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    std::map<std::string, std::string> out;
    if (doc.is_object() && doc.contains("files") && doc["files"].is_object())
        for (auto& [scene, stem] : doc["files"].items())
            if (stem.is_string()) out[stem.get<std::string>()] = scene;
    return out;
}

// Empty when the build order cannot be read or its list does not start with a string; scan then
// marks nothing as persistent.
std::string firstScene(const fs::path& content) {
    std::ifstream in(content / "build-order.json");
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.contains("scenes") || !doc["scenes"].is_array() ||
        doc["scenes"].empty() || !doc["scenes"][0].is_string())
        return {};
    return doc["scenes"][0].get<std::string>();
}

}  // namespace

SpriteUsage SpriteUsage::scan(const std::string& contentDir, const std::set<std::string>& sprites,
                              std::vector<std::string>& problems) {
    SpriteUsage usage;
    Reader reader(contentDir, sprites, problems);
    auto names = sceneNamesOfFiles(contentDir);
    for (const std::string& file : stems(fs::path(contentDir) / "scenes")) {
        auto named = names.find(file);
        const std::string& scene = named != names.end() ? named->second : file;
        usage.scenes_.push_back(scene);
        for (const std::string& sprite : reader.spritesOf("scenes", file))
            usage.users_[sprite].insert(scene);
    }
    if (std::string first = firstScene(contentDir); !first.empty())
        for (const std::string& t : reader.templatesOf("scenes", first))
            for (const std::string& sprite : reader.spritesOf("templates", t))
                usage.persistent_.insert(sprite);
    // Data files beside the folders (the gallery's pieces, say) are read by the game wherever it
    // needs them, not named by a scene: any scene may draw their sprites.
    for (const std::string& data : stems(contentDir))
        if (data != "build-order" && data != "sounds")
            for (const std::string& sprite : reader.spritesOf(".", data))
                usage.users_[sprite].insert(usage.scenes_.begin(), usage.scenes_.end());
    return usage;
}

// An unknown sprite gets a shared empty set, which keeps the returned reference valid and adds no
// entry.
const std::set<std::string>& SpriteUsage::scenesOf(const std::string& sprite) const {
    static const std::set<std::string> none;
    auto it = users_.find(sprite);
    return it != users_.end() ? it->second : none;
}

}  // namespace nl::art
