#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace nl {

// The mix bus every source plays through, with its exposed parameters. Only "Volume" exists: the
// overall level in decibels (0 = as authored, -80 = silent, at most +20).
class AudioMixer {
public:
    static constexpr const char* kVolume = "Volume";
    static constexpr float kSilentDecibels = -80.0f;
    static constexpr float kMaxDecibels = 20.0f;

    // False, with a warning, for a parameter the mixer does not expose.
    bool setFloat(std::string_view parameter, float value);
    bool getFloat(std::string_view parameter, float& value) const;

    float volumeDecibels() const { return volumeDb_; }
    float gain() const { return decibelsToGain(volumeDb_); }
    static float decibelsToGain(float decibels);

    // Told the new linear gain whenever it changes.
    void onGainChanged(std::function<void(float)> fn) { onGain_ = std::move(fn); }

private:
    float volumeDb_ = 0;
    std::function<void(float)> onGain_;
};

}  // namespace nl
