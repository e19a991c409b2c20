#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace nl {

// A sound ready to play: mono 16-bit samples, made from a recipe in content/sounds.json.
struct AudioClip {
    std::string name;
    int sampleRate = 22050;
    std::vector<std::int16_t> samples;
    bool loop = false;  // the recipe was made to repeat seamlessly

    float seconds() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate)
                              : 0.0f;
    }
};

}  // namespace nl
