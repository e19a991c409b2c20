/*
 * Turns a key code string from the page into the engine's key. Letters, digits and function keys
 * are computed from the character or number in the code, the remaining names come from a fixed
 * table, and a code that fits none of them, or a null one, ends as Key::Unknown.
 */
#include "platform/web/WebKeys.h"

#include <cstdlib>
#include <string_view>

namespace nl {

namespace {
struct Named {
    std::string_view code;
    Key key;
};
constexpr Named kNamed[] = {
    {"ArrowLeft", Key::LeftArrow},
    {"ArrowRight", Key::RightArrow},
    {"ArrowUp", Key::UpArrow},
    {"ArrowDown", Key::DownArrow},
    {"Escape", Key::Escape},
    {"Space", Key::Space},
    {"Enter", Key::Return},
    {"Tab", Key::Tab},
    {"Backspace", Key::Backspace},
    {"ShiftLeft", Key::LeftShift},
    {"ShiftRight", Key::RightShift},
    {"ControlLeft", Key::LeftControl},
    {"ControlRight", Key::RightControl},
};
}  // namespace

Key WebKeys::fromCode(const char* raw) {
    std::string_view code = raw ? raw : "";
    // The sum needs Key to hold A to Z in a row, as "KeyC" becomes A + 2; the digits and F1 to F12
    // rely on the same.
    if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z')
        return static_cast<Key>(static_cast<int>(Key::A) + (code[3] - 'A'));
    if (code.size() == 6 && code.starts_with("Digit") && code[5] >= '0' && code[5] <= '9')
        return static_cast<Key>(static_cast<int>(Key::Alpha0) + (code[5] - '0'));
    // "F10" gives F1 + 9, while "F13" is out of range, goes on to the table and ends as Unknown.
    if (code.size() >= 2 && code.size() <= 3 && code[0] == 'F') {
        int n = std::atoi(code.data() + 1);
        if (n >= 1 && n <= 12) return static_cast<Key>(static_cast<int>(Key::F1) + n - 1);
    }
    for (const Named& n : kNamed)
        if (n.code == code) return n.key;
    return Key::Unknown;
}

}  // namespace nl
