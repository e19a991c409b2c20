#pragma once
#include <span>

namespace nl {

// Axes a body may not move along or turn about; any combination of the three flags.
enum class BodyConstraints {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};

constexpr BodyConstraints operator|(BodyConstraints a, BodyConstraints b) {
    return static_cast<BodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr BodyConstraints operator&(BodyConstraints a, BodyConstraints b) {
    return static_cast<BodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr BodyConstraints operator~(BodyConstraints a) {
    return static_cast<BodyConstraints>(~static_cast<int>(a) & 7);
}
constexpr bool hasFlag(BodyConstraints set, BodyConstraints flag) {
    return (set & flag) == flag && flag != BodyConstraints::None;
}

// Content names every combination, in the order of its value.
inline std::span<const char* const> enumNames(BodyConstraints) {
    static constexpr const char* kNames[] = {"None",
                                             "FreezePositionX",
                                             "FreezePositionY",
                                             "FreezePosition",
                                             "FreezeRotation",
                                             "FreezePositionXAndRotation",
                                             "FreezePositionYAndRotation",
                                             "FreezeAll"};
    return kNames;
}

}  // namespace nl
