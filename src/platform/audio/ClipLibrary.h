#pragma once
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace nl {

// The game's clips, synthesised from the recipes of content/sounds.json
//   { "sampleRate": 22050, "clips": { name: recipe, ... } }
// (see ClipSynthesizer for a recipe). A clip is made the first time it is asked for and kept.
class ClipLibrary {
public:
    static constexpr const char* kFile = "sounds.json";

    // Null, with one warning per name, when there is no such recipe or it is broken.
    const AudioClip* get(const std::string& name);
    bool hasRecipe(const std::string& name);
    std::vector<std::string> recipeNames();
    int sampleRate();

private:
    void load();

    bool loaded_ = false;
    int sampleRate_ = 22050;
    nlohmann::json recipes_ = nlohmann::json::object();
    std::map<std::string, std::unique_ptr<AudioClip>> clips_;
    std::set<std::string> failed_;
};

}  // namespace nl
