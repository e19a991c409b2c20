#pragma once
// std::bit_cast where the standard library has it; the browser build's older library does not, and
// a memcpy between trivially copyable values of one size does the same.
#include <bit>
#include <cstring>
#include <type_traits>

namespace nl {

template <typename To, typename From>
requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
         std::is_trivially_copyable_v<From>) constexpr To bitCast(const From& from) noexcept {
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    To to;
    std::memcpy(&to, &from, sizeof(To));
    return to;
#endif
}

}  // namespace nl
