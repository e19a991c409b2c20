#pragma once
#include <string>
#include <vector>

#include "platform/core/LogCapture.h"

namespace nl::test {

// The names a sound table without entries was asked for, in order: each request it cannot serve
// is a warning "Sound: <name> not found!".
inline std::vector<std::string> soundsAsked(const LogCapture& log) {
    static const std::string kBefore = "Sound: ", kAfter = " not found!";
    std::vector<std::string> names;
    for (const auto& e : log.entries())
        if (e.message.size() >= kBefore.size() + kAfter.size() && e.message.starts_with(kBefore) &&
            e.message.ends_with(kAfter))
            names.push_back(e.message.substr(kBefore.size(),
                                             e.message.size() - kBefore.size() - kAfter.size()));
    return names;
}

}  // namespace nl::test
