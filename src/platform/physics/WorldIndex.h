#pragma once
#include <cstddef>

namespace nl::physics {

// A body, collider or joint keeps its place in the world's list so that leaving it is a swap and a
// pop; this is the place of one that is in no list.
inline constexpr std::size_t kUnlisted = static_cast<std::size_t>(-1);

}  // namespace nl::physics
