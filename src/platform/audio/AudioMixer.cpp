/*
 * Keeps one volume level in decibels, within its limits, and hands the matching linear gain to a
 * listener on each accepted set.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace nl {

float AudioMixer::decibelsToGain(float decibels) {
    // Negated so that NaN, which fails the comparison, also ends as silence.
    if (!(decibels > kSilentDecibels)) return 0.0f;
    // 20 dB are a factor of ten: -20 gives 0.1, 0 gives 1.
    return std::pow(10.0f, std::min(decibels, kMaxDecibels) / 20.0f);
}

bool AudioMixer::setFloat(std::string_view parameter, float value) {
    if (parameter != kVolume) {
        Log::warning("The audio mixer has no exposed parameter \"" + std::string(parameter) +
                     "\".");
        return false;
    }
    // std::clamp would let NaN through.
    if (std::isnan(value)) value = kSilentDecibels;
    volumeDb_ = std::clamp(value, kSilentDecibels, kMaxDecibels);
    if (onGain_) onGain_(gain());
    return true;
}

bool AudioMixer::getFloat(std::string_view parameter, float& value) const {
    if (parameter != kVolume) return false;
    value = volumeDb_;
    return true;
}

}  // namespace nl
