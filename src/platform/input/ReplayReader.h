#pragma once
#include <fstream>
#include <string>

#include "platform/input/InputFrame.h"
#include "platform/input/ReplayHeader.h"

namespace nl {

// Reads a recording frame by frame. Lines are bounded in length and every value is checked, so a
// damaged or foreign file ends the replay with a message rather than feeding the game nonsense.
class ReplayReader {
public:
    static constexpr std::size_t kMaxLine = 64 * 1024;

    // False with the reason if the file cannot be read or its header cannot be played.
    bool open(const std::string& path, std::string& error);
    const ReplayHeader& header() const { return header_; }

    enum class Next { Frame, End, Bad };
    // The next frame into `frame`; Bad with the reason when its line is malformed.
    Next next(InputFrame& frame, std::string& error);
    std::uint64_t frames() const { return frames_; }

private:
    // False at the end of the file; a line over the bound is cut and reported by its caller.
    bool readLine(std::string& line, bool& tooLong);

    std::ifstream in_;
    ReplayHeader header_;
    InputFrame last_;
    std::uint64_t frames_ = 0;
};

}  // namespace nl
