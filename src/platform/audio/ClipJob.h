#pragma once
#include <cstddef>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/RecipeReader.h"
#include "platform/audio/VoiceRenderer.h"

namespace nl {

// The synthesis of one clip from its recipe (see ClipSynthesizer), cut into slices that can run
// between frames: reading the recipe, each voice, the echo, the final mix. Long music takes tens
// of milliseconds to make, which must not stall a frame; and the browser has no threads to hand
// it to.
class ClipJob {
public:
    using Report = std::function<void(const std::string&)>;

    ClipJob(std::string name, nlohmann::json recipe, int sampleRate, Report report);
    ClipJob(const ClipJob&) = delete;
    ClipJob& operator=(const ClipJob&) = delete;

    // Does the next slice; true once there is nothing left to do.
    bool step();
    bool done() const { return stage_ == Stage::Done; }
    // The finished clip, or nullopt for a broken recipe (its problems were reported).
    std::optional<AudioClip> take() { return std::move(clip_); }

    // The work a recipe takes, in samples of single voices: what the cost of making it grows with.
    static double work(const nlohmann::json& recipe, int sampleRate);

private:
    enum class Stage { Read, Voices, Echo, Finish, Done };
    void read();
    void echo();
    void finish();

    std::string name_;
    nlohmann::json recipe_;
    int rate_;
    Report report_;
    RecipeReader reader_;
    Stage stage_ = Stage::Read;
    float length_ = 1, volume_ = 0.8f;
    bool loop_ = false;
    std::size_t nextVoice_ = 0;
    std::vector<float> mix_;
    std::optional<VoiceRenderer> renderer_;
    std::optional<AudioClip> clip_;
};

}  // namespace nl
