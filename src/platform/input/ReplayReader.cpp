/*
 * Plays back a recording by pulling bytes through a fixed buffer, cutting them into lines and
 * decoding each line on top of the frame before it. open must succeed before next is called: it
 * takes the header line, then resets the previous frame and the count. Both get their text from
 * readLine, which calls refill when the buffer runs dry, and both look at readError_ to tell a
 * failed read from the end of the file.
 */
#include "platform/input/ReplayReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/input/ReplayCodec.h"

namespace nl {

ReplayReader::~ReplayReader() {
    close();
}

void ReplayReader::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    start_ = end_ = 0;
    readError_.clear();
}

// A read interrupted by a signal is tried again. The end of the file and a real error both return
// false with an empty buffer, but only the error fills readError_.
bool ReplayReader::refill() {
    for (;;) {
        ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) readError_ = std::generic_category().message(errno);
        start_ = 0;
        end_ = n > 0 ? static_cast<std::size_t>(n) : 0;
        return n > 0;
    }
}

bool ReplayReader::readLine(std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    for (;;) {
        // Bytes gathered before the end still count as a line, so a last line without a newline is
        // not lost.
        if (start_ == end_ && (fd_ < 0 || !refill())) return !line.empty();
        const char* from = buffer_.data() + start_;
        const void* newline = std::memchr(from, '\n', end_ - start_);
        std::size_t length = newline ? static_cast<const char*>(newline) - from : end_ - start_;
        // Checked before the append, so the line never grows past 65536 bytes; exactly that many
        // still pass.
        if (line.size() + length > kMaxLine) return tooLong = true;
        line.append(from, length);
        start_ += length;
        if (newline) {
            ++start_;
            return true;
        }
    }
}

bool ReplayReader::open(const std::string& path, std::string& error) {
    close();
    // Without waiting: opening a named pipe for reading otherwise blocks until someone writes.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0)
        return error = "it cannot be read (" + std::generic_category().message(errno) + ")", false;
    struct stat st {};
    // A pipe or a device may never end (/dev/zero has no line ends at all): only files are played.
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        close();
        return error = "it is not a regular file", false;
    }
    std::string line;
    bool tooLong = false;
    if (!readLine(line, tooLong)) {
        error = readError_.empty() ? "it is empty" : "it cannot be read (" + readError_ + ")";
        return false;
    }
    nlohmann::json head = nlohmann::json::parse(line, nullptr, false);
    if (tooLong || head.is_discarded()) head = nlohmann::json();
    if (!ReplayCodec::readHeader(head, header_, error)) return false;
    last_ = InputFrame{};
    frames_ = 0;
    return true;
}

ReplayReader::Next ReplayReader::next(InputFrame& frame, std::string& error) {
    std::string line;
    bool tooLong = false;
    std::string where = "frame " + std::to_string(frames_ + 1) + ": ";
    if (!readLine(line, tooLong)) {
        if (readError_.empty()) return Next::End;
        return error = where + "the file cannot be read (" + readError_ + ")", Next::Bad;
    }
    if (tooLong) return error = where + "its line is longer than 64 KiB", Next::Bad;
    nlohmann::json json = nlohmann::json::parse(line, nullptr, false);
    if (json.is_discarded()) return error = where + "its line is not valid JSON", Next::Bad;
    // The line changes a copy, so one that fails halfway leaves last_ and the caller's frame as
    // they were.
    InputFrame f = last_;
    if (!ReplayCodec::readFrame(json, f, error)) return error = where + error, Next::Bad;
    last_ = f;
    frame = f;
    ++frames_;
    return Next::Frame;
}

}  // namespace nl
