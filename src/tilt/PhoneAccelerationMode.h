#pragma once
#include <cstdint>
#include <span>

namespace nl {

// Which response curve of the tilt steering a consumer reads.
enum class PhoneAccelerationMode : std::int32_t { Linear = 0, Quadratic = 1, Cubic = 2 };

inline std::span<const char* const> enumNames(PhoneAccelerationMode) {
    static constexpr const char* names[] = {"Linear", "Quadratic", "Cubic"};
    return names;
}

}  // namespace nl
