#pragma once
#include <cstdint>
#include <string>

namespace nl {

// The first line of a recording: what a run must start from to play the frames after it again.
struct ReplayHeader {
    static constexpr int kVersion = 1;
    static constexpr const char* kFormat = "nightlight-replay";

    int version = kVersion;
    std::uint64_t seed = 1;
    std::string scene;
    int width = 0, height = 0;  // the screen's size in pixels
    bool developer = false;
};

}  // namespace nl
