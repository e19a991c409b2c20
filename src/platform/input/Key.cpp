/*
 * Translates keys to names and back through one table indexed by the key's value.
 */
#include "platform/input/Key.h"

#include <array>

namespace nl {

namespace {
// The order must match the enum exactly. Key::Count sets the size, so a key added without a name
// would leave a null pointer at the end, which keyFromName() would then compare against.
constexpr std::array<const char*, static_cast<std::size_t>(Key::Count)> kNames = {
    "Unknown",   "A",         "B",          "C",           "D",
    "E",         "F",         "G",          "H",           "I",
    "J",         "K",         "L",          "M",           "N",
    "O",         "P",         "Q",          "R",           "S",
    "T",         "U",         "V",          "W",           "X",
    "Y",         "Z",         "Alpha0",     "Alpha1",      "Alpha2",
    "Alpha3",    "Alpha4",    "Alpha5",     "Alpha6",      "Alpha7",
    "Alpha8",    "Alpha9",    "LeftArrow",  "RightArrow",  "UpArrow",
    "DownArrow", "Escape",    "Space",      "Return",      "Tab",
    "Backspace", "LeftShift", "RightShift", "LeftControl", "RightControl",
    "F1",        "F2",        "F3",         "F4",          "F5",
    "F6",        "F7",        "F8",         "F9",          "F10",
    "F11",       "F12"};
}  // namespace

const char* keyName(Key key) {
    auto i = static_cast<std::size_t>(key);
    return i < kNames.size() ? kNames[i] : "Unknown";
}

// The match is exact, including case. The search starts at 1, so "Unknown" is refused like any
// name not in the table.
std::optional<Key> keyFromName(std::string_view name) {
    for (std::size_t i = 1; i < kNames.size(); ++i)
        if (name == kNames[i]) return static_cast<Key>(i);
    return std::nullopt;
}

}  // namespace nl
