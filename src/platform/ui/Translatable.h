#pragma once

namespace nl {

// Marks a text of the code that a player reads, so that tools/content/make_pot.py puts it into the
// translators' template. The English is returned as it is: a UIText translates it when shown.
constexpr const char* translatable(const char* english) {
    return english;
}

}  // namespace nl
