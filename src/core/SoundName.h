#pragma once
#include <string>
#include <string_view>

namespace nl {

// The sounds game code plays or stops: the one list of them. The sound table (the AudioManager
// template) must have an entry for each, which the content check and the tests see to; the recipes
// of content/sounds.json make their clips.
inline constexpr const char* kGameSounds[] = {
    // Background loops.
    "title", "vingette", "gbbedbg", "pressurebedbg", "sleeping", "handsbg", "eyesbg", "candybg",
    "handchase", "bookbg", "shelfmoving", "shelfpush", "Underwater", "waterbubbles", "1balloon",
    "2balloons", "3balloons", "balancebg", "cycle",
    // Single plays.
    "button", "nightmarebubble", "leveltrans", "jar", "star", "catcher", "collect", "grab",
    "dooropen", "dreamerdeath", "laser", "undies", "candydreamerdeath", "handdies", "bookdies",
    "bookrespawn", "pop", "getballoon", "pushbybubble", "underwaterstar", "underwaterwin",
    "objectdrop", "objecttouch", "balancewin", "touchdreamer",
    // A death's soft sound, played by the empty name.
    ""};

// A name of that list. Made from a string literal, checked while compiling: game code that plays
// a sound the list lacks does not build (the compiler then says the call is not a constant
// expression).
class SoundName {
public:
    consteval SoundName(const char* name) : name_(name) {
        if (!listed(name_)) throw "not a sound of kGameSounds";
    }
    constexpr std::string_view view() const { return name_; }
    std::string str() const { return std::string(name_); }

private:
    static constexpr bool listed(std::string_view name) {
        for (std::string_view s : kGameSounds)
            if (s == name) return true;
        return false;
    }
    std::string_view name_;
};

}  // namespace nl
