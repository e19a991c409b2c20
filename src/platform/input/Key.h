#pragma once
#include <optional>
#include <string_view>

namespace nl {

// The keys the game and its developer shortcuts read. Letters are named by their place on a US
// keyboard, whatever the layout, so that W/A/S/D stay where the hand expects them.
enum class Key {
    Unknown,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Escape,
    Space,
    Return,
    Tab,
    Backspace,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

// "Escape", "S", "LeftArrow", "Alpha1", "F11": the names the scripted input files use.
const char* keyName(Key key);
std::optional<Key> keyFromName(std::string_view name);

}  // namespace nl
