#pragma once
#include <fstream>
#include <string>

#include "platform/input/InputFrame.h"
#include "platform/input/ReplayHeader.h"

namespace nl {

// Writes a recording as the run goes, one line a frame, so that a run that ends badly still
// leaves the frames up to the trouble.
class ReplayWriter {
public:
    // False (and an error in the log) if the file cannot be written.
    bool open(const std::string& path, const ReplayHeader& header);
    void write(const InputFrame& frame);
    void close();
    bool isOpen() const { return out_.is_open(); }
    std::uint64_t frames() const { return frames_; }

private:
    std::ofstream out_;
    std::string path_;
    InputFrame last_;
    std::uint64_t frames_ = 0;
};

}  // namespace nl
