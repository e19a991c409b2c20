#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/audio/SynthVoice.h"

namespace nl {

// Reads the fields of one recipe of content/sounds.json, reporting every problem with its place;
// a field at fault falls back to its default so that the rest is still checked.
class RecipeReader {
public:
    using Report = std::function<void(const std::string&)>;
    static constexpr float kMaxSeconds = 120.0f;

    RecipeReader(std::string clip, const Report& report)
        : clip_(std::move(clip)), report_(report) {}

    bool ok() const { return ok_; }
    void fail(const std::string& where, const std::string& what);
    float number(const nlohmann::json& j, const char* key, float fallback, float lo, float hi,
                 const std::string& where);
    SynthVoice voice(const nlohmann::json& j, float length, const std::string& where);

private:
    SynthWave wave(const nlohmann::json& j, const std::string& where);
    float tone(const nlohmann::json& j, const char* freqKey, const char* noteKey,
               const std::string& where);
    std::vector<SynthNote> sequence(const nlohmann::json& j, SynthWave w, float duration,
                                    const std::string& where);

    std::string clip_;
    const Report& report_;
    bool ok_ = true;
};

}  // namespace nl
