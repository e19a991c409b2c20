#pragma once
#include <array>
#include <string>

namespace nl {

// One sampled value of a curve: up to four numbers (a float, a vector, a colour), or a text (a
// sprite name).
struct AnimValue {
    std::array<float, 4> numbers{};
    int width = 1;
    std::string text;
    bool isText = false;

    bool operator==(const AnimValue&) const = default;
};

}  // namespace nl
