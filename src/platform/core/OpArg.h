#pragma once
#include <string>
#include <variant>

namespace nl {

// The optional argument of a named operation called from content (animation events, buttons).
using OpArg = std::variant<std::monostate, int, float, std::string, bool>;

}  // namespace nl
