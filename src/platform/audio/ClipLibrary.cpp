#include "platform/audio/ClipLibrary.h"

#include "platform/audio/ClipSynthesizer.h"
#include "platform/core/ContentFiles.h"
#include "platform/core/Log.h"

namespace nl {

void ClipLibrary::load() {
    if (loaded_) return;
    loaded_ = true;
    auto doc = ContentFiles::parse(kFile);
    if (!doc) return;
    if (!doc->is_object() || !doc->contains("clips") || !(*doc)["clips"].is_object()) {
        Log::error(std::string(kFile) + ": expected { \"sampleRate\": n, \"clips\": { ... } }");
        return;
    }
    auto rate = doc->find("sampleRate");
    if (rate != doc->end()) {
        if (rate->is_number_integer() && rate->get<int>() >= 8000 && rate->get<int>() <= 96000)
            sampleRate_ = rate->get<int>();
        else
            Log::error(std::string(kFile) +
                       ": sampleRate must be a whole number of samples per "
                       "second from 8000 to 96000");
    }
    recipes_ = std::move((*doc)["clips"]);
}

bool ClipLibrary::hasRecipe(const std::string& name) {
    load();
    return recipes_.contains(name);
}

std::vector<std::string> ClipLibrary::recipeNames() {
    load();
    std::vector<std::string> out;
    for (auto it = recipes_.begin(); it != recipes_.end(); ++it)
        out.push_back(it.key());
    return out;
}

int ClipLibrary::sampleRate() {
    load();
    return sampleRate_;
}

const AudioClip* ClipLibrary::get(const std::string& name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second.get();
    if (failed_.count(name)) return nullptr;
    load();
    auto recipe = recipes_.find(name);
    if (recipe == recipes_.end()) {
        failed_.insert(name);
        Log::warning(std::string(kFile) + ": there is no sound \"" + name + "\"");
        return nullptr;
    }
    auto clip = ClipSynthesizer::synthesize(
        name, *recipe, sampleRate_,
        [](const std::string& problem) { Log::error(std::string(kFile) + ": " + problem); });
    if (!clip) {
        failed_.insert(name);
        return nullptr;
    }
    auto& slot = clips_[name];
    slot = std::make_unique<AudioClip>(std::move(*clip));
    return slot.get();
}

}  // namespace nl
