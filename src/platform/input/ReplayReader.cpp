/*
 * Plays a recording back as a chain of differences. open() takes the header from the first line,
 * then next() lays each further line over the last good frame. Both get their text from
 * readLine(), so open() must succeed before next() has a frame to build on.
 */
#include "platform/input/ReplayReader.h"

#include "platform/input/ReplayCodec.h"

namespace nl {

bool ReplayReader::readLine(std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    int c = 0;
    while ((c = in_.get()) != std::char_traits<char>::eof() && c != '\n') {
        // An overlong line is still consumed up to its newline, though at most 65,536 bytes are
        // stored, so the next call starts on a fresh line.
        if (line.size() < kMaxLine)
            line.push_back(static_cast<char>(c));
        else
            tooLong = true;
    }
    // A last line without a newline still counts; false needs end of file with nothing stored.
    return c != std::char_traits<char>::eof() || !line.empty();
}

bool ReplayReader::open(const std::string& path, std::string& error) {
    in_.open(path, std::ios::binary);
    if (!in_) return error = "it cannot be read", false;
    std::string line;
    bool tooLong = false;
    if (!readLine(line, tooLong)) return error = "it is empty", false;
    nlohmann::json head = nlohmann::json::parse(line, nullptr, false);
    // Unusable text becomes a null value, which leaves it to readHeader() to give the reason.
    if (tooLong || head.is_discarded()) head = nlohmann::json();
    if (!ReplayCodec::readHeader(head, header_, error)) return false;
    last_ = InputFrame{};
    frames_ = 0;
    return true;
}

ReplayReader::Next ReplayReader::next(InputFrame& frame, std::string& error) {
    std::string line;
    bool tooLong = false;
    if (!in_.is_open() || !readLine(line, tooLong)) return Next::End;
    std::string where = "frame " + std::to_string(frames_ + 1) + ": ";
    if (tooLong) return error = where + "its line is longer than 64 KiB", Next::Bad;
    nlohmann::json json = nlohmann::json::parse(line, nullptr, false);
    if (json.is_discarded()) return error = where + "its line is not valid JSON", Next::Bad;
    // Working on a copy keeps last_ and the caller's frame unchanged when readFrame() fails
    // partway.
    InputFrame f = last_;
    if (!ReplayCodec::readFrame(json, f, error)) return error = where + error, Next::Bad;
    last_ = f;
    frame = f;
    ++frames_;
    return Next::Frame;
}

}  // namespace nl
