#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace nl {

// A little-endian cursor over a byte buffer that never reads past its end. The first failure
// is kept, with the offset where it happened; every read after it fails too.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t offset() const { return pos_; }
    std::size_t size() const { return bytes_.size(); }
    std::size_t remaining() const { return bytes_.size() - pos_; }
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

    // Records a failure at the current offset (the first one wins). Always returns false.
    bool fail(std::string_view message);

    bool readU8(std::uint8_t& out);
    bool readI32(std::int32_t& out);
    // A fixed-size little-endian unsigned value of 1 to 8 bytes.
    bool readUnsigned(int size, std::uint64_t& out);
    // A length (7 bits a byte, at most five bytes) followed by that many bytes of UTF-8.
    bool readLengthPrefixedString(std::string& out);
    // One UTF-8 encoded character.
    bool readUtf8Char(std::uint32_t& codePoint);

private:
    bool need(std::size_t n);

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    std::string error_;
};

}  // namespace nl
