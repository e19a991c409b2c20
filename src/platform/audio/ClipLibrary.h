#pragma once
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/ClipJob.h"

namespace nl {

// The game's clips, synthesised from the recipes of content/sounds.json
//   { "sampleRate": 22050, "clips": { name: recipe, ... } }
// (see ClipSynthesizer for a recipe) only when they are wanted, and kept. A clip is made at once
// when it is asked for (`get`), or in slices between frames once it is requested (`request`,
// `work`): sounds that take longer than a frame to make are made that way.
class ClipLibrary {
public:
    static constexpr const char* kFile = "sounds.json";
    // A clip whose recipe takes less work than this (samples of single voices, about a
    // millisecond in a release build) is made at once when first played; a longer one is made in
    // slices and starts when it is ready.
    static constexpr double kQuickWork = 200000;

    // Null, with one warning per name, when there is no such recipe or it is broken.
    const AudioClip* get(const std::string& name);
    // The clip if it is made; null while it is not (yet).
    const AudioClip* ready(const std::string& name) const;
    // True once the clip is known to be missing or broken (it was reported).
    bool failed(const std::string& name) const { return failed_.count(name) > 0; }
    // True when the clip is made or quick enough to make at once.
    bool quick(const std::string& name);
    // Queues the clip to be made by `work`, unless it is made or queued already.
    void request(const std::string& name);
    // Makes queued clips, slice after slice, until `budgetMs` milliseconds have gone (at least
    // one slice when anything is queued).
    void work(double budgetMs);
    bool busy() const { return !jobs_.empty(); }

    bool hasRecipe(const std::string& name);
    std::vector<std::string> recipeNames();
    int sampleRate();

private:
    void load();
    const nlohmann::json* recipe(const std::string& name);
    void keep(const std::string& name, ClipJob& job);

    bool loaded_ = false;
    int sampleRate_ = 22050;
    nlohmann::json recipes_ = nlohmann::json::object();
    std::map<std::string, std::unique_ptr<AudioClip>> clips_;
    std::vector<std::pair<std::string, std::unique_ptr<ClipJob>>> jobs_;  // first asked, first made
    std::vector<std::pair<std::string, std::unique_ptr<ClipJob>>>::iterator queued(
        const std::string& name);
    std::set<std::string> failed_;
};

}  // namespace nl
