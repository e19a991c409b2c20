#pragma once
#include <array>
#include <string>

#include "platform/input/InputFrame.h"
#include "platform/input/ReplayHeader.h"

namespace nl {

// Reads a recording frame by frame. Lines are bounded in length and every value is checked, so a
// damaged or foreign file ends the replay with a message rather than feeding the game nonsense.
class ReplayReader {
public:
    static constexpr std::size_t kMaxLine = 64 * 1024;

    ReplayReader() = default;
    ReplayReader(const ReplayReader&) = delete;
    ReplayReader& operator=(const ReplayReader&) = delete;
    ~ReplayReader();

    // False with the reason if the file cannot be read or its header cannot be played. Only a
    // regular file is opened, and without waiting: a named pipe or a device is refused.
    bool open(const std::string& path, std::string& error);
    const ReplayHeader& header() const { return header_; }

    enum class Next { Frame, End, Bad };
    // The next frame into `frame`; Bad with the reason when its line is malformed.
    Next next(InputFrame& frame, std::string& error);
    std::uint64_t frames() const { return frames_; }

private:
    // False at the end of the file. A line over the bound is not read further (`tooLong`): the
    // replay stops there.
    bool readLine(std::string& line, bool& tooLong);
    bool refill();
    void close();

    int fd_ = -1;
    std::array<char, 16 * 1024> buffer_{};
    std::size_t start_ = 0, end_ = 0;  // the unread part of the buffer
    std::string readError_;            // set when reading the file failed before its end
    ReplayHeader header_;
    InputFrame last_;
    std::uint64_t frames_ = 0;
};

}  // namespace nl
