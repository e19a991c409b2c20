#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "platform/input/InputFrame.h"
#include "platform/input/ReplayHeader.h"

namespace nl {

// The lines of a recording (docs/replays.md). A frame line holds only what changed since the
// frame before it, so a still hand costs a few bytes a frame. Reading is defensive: a recording
// is a file from outside, and every value is checked for kind and range before it is used.
class ReplayCodec {
public:
    static nlohmann::json header(const ReplayHeader& h);
    // False with the reason when the line is not a header this build can play.
    static bool readHeader(const nlohmann::json& line, ReplayHeader& out, std::string& error);

    static nlohmann::json frame(const InputFrame& now, const InputFrame& before);
    // Applies a frame line to the frame before it; false with the reason when it is malformed.
    static bool readFrame(const nlohmann::json& line, InputFrame& frame, std::string& error);
};

}  // namespace nl
