/*
 * Reads the recipe file on first need and turns recipes into clips, either at once or a slice at a
 * time. A name moves from recipes_, through a job in the queue or on the stack, to clips_ or to
 * failed_, and both of those are lasting, so no recipe is made or reported again after that. get()
 * takes over a queued job instead of starting a second one.
 */
#include "platform/audio/ClipLibrary.h"

#include <algorithm>
#include <chrono>

#include "platform/core/ContentFiles.h"
#include "platform/core/Log.h"

namespace nl {

void ClipLibrary::load() {
    if (loaded_) return;
    // Set before parsing, so that a missing or malformed file is tried once and leaves an empty
    // library with the default rate.
    loaded_ = true;
    auto doc = ContentFiles::parse(kFile);
    if (!doc) return;
    if (!doc->is_object() || !doc->contains("clips") || !(*doc)["clips"].is_object()) {
        Log::error(std::string(kFile) + ": expected { \"sampleRate\": n, \"clips\": { ... } }");
        return;
    }
    // A bad rate is logged, but the default stays and the recipes are still used.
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

// An unknown name joins failed_, which is checked first; this keeps the warning to one per name.
// The pointer leads into recipes_, which load() fills once and nothing changes later.
const nlohmann::json* ClipLibrary::recipe(const std::string& name) {
    if (failed_.count(name)) return nullptr;
    load();
    auto it = recipes_.find(name);
    if (it == recipes_.end()) {
        failed_.insert(name);
        Log::warning(std::string(kFile) + ": there is no sound \"" + name + "\"");
        return nullptr;
    }
    return &*it;
}

namespace {
void reportProblem(const std::string& problem) {
    Log::error(std::string(ClipLibrary::kFile) + ": " + problem);
}
}  // namespace

// Clips are held by pointer, so their addresses stay put as the map grows; OpenAlBackend finds its
// buffers by that address.
void ClipLibrary::keep(const std::string& name, ClipJob& job) {
    if (auto clip = job.take())
        clips_[name] = std::make_unique<AudioClip>(std::move(*clip));
    else
        failed_.insert(name);
}

auto ClipLibrary::queued(const std::string& name)
    -> std::vector<std::pair<std::string, std::unique_ptr<ClipJob>>>::iterator {
    return std::find_if(jobs_.begin(), jobs_.end(), [&](const auto& j) { return j.first == name; });
}

const AudioClip* ClipLibrary::ready(const std::string& name) const {
    auto it = clips_.find(name);
    return it != clips_.end() ? it->second.get() : nullptr;
}

const AudioClip* ClipLibrary::get(const std::string& name) {
    if (const AudioClip* clip = ready(name)) return clip;
    if (auto job = queued(name); job != jobs_.end()) {
        // Wanted now: the rest of its slices are made at once.
        while (!job->second->step()) {
        }
        // The result must be taken before the erase, which destroys the job.
        keep(name, *job->second);
        jobs_.erase(job);
        return ready(name);
    }
    const nlohmann::json* r = recipe(name);
    if (!r) return nullptr;
    ClipJob job(name, *r, sampleRate_, reportProblem);
    while (!job.step()) {
    }
    keep(name, job);
    return ready(name);
}

// Missing and broken names count as quick too, since get() has nothing to make for them.
bool ClipLibrary::quick(const std::string& name) {
    if (ready(name) || failed(name)) return true;
    const nlohmann::json* r = recipe(name);
    return !r || ClipJob::work(*r, sampleRate_) < kQuickWork;
}

// A name known to have failed gets no recipe and so is not queued again.
void ClipLibrary::request(const std::string& name) {
    if (ready(name) || queued(name) != jobs_.end()) return;
    if (const nlohmann::json* r = recipe(name))
        jobs_.emplace_back(name, std::make_unique<ClipJob>(name, *r, sampleRate_, reportProblem));
}

// The clock is read after a slice, not during it, so a long slice overruns: with a budget of 4 ms
// and slices of 3 ms, two run and take 6 ms. The front job is finished before the next one starts.
void ClipLibrary::work(double budgetMs) {
    using Clock = std::chrono::steady_clock;
    auto until = Clock::now() + std::chrono::duration<double, std::milli>(budgetMs);
    do {
        if (jobs_.empty()) return;
        auto job = jobs_.begin();
        if (job->second->step()) {
            keep(job->first, *job->second);
            jobs_.erase(job);
        }
    } while (Clock::now() < until);
}

}  // namespace nl
