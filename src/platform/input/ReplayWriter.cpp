/*
 * Stores each input frame as a JSON line of differences from the one before it, after a header
 * line that open() writes.
 */
#include "platform/input/ReplayWriter.h"

#include "platform/core/Log.h"
#include "platform/input/ReplayCodec.h"

namespace nl {

namespace {
constexpr std::uint64_t kFlushEvery = 60;  // frames: about a second of play
}

bool ReplayWriter::open(const std::string& path, const ReplayHeader& header) {
    out_.open(path, std::ios::trunc);
    if (!out_) {
        Log::error("Cannot write the recording " + path + "; the run is not recorded.");
        return false;
    }
    path_ = path;
    out_ << ReplayCodec::header(header).dump() << '\n';
    // The first frame is compared with a default InputFrame, the same start ReplayReader::open()
    // uses; the two must agree.
    last_ = InputFrame{};
    frames_ = 0;
    return true;
}

void ReplayWriter::write(const InputFrame& frame) {
    if (!out_.is_open()) return;
    out_ << ReplayCodec::frame(frame, last_).dump() << '\n';
    last_ = frame;
    if (++frames_ % kFlushEvery == 0) out_.flush();
}

void ReplayWriter::close() {
    if (!out_.is_open()) return;
    out_.close();
    // Checked after closing, because buffered bytes may fail to reach the file only then.
    if (!out_) Log::error("The recording " + path_ + " could not be written to the end.");
}

}  // namespace nl
