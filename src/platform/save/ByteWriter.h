/*
 * Builds a byte stream in one growing vector, each call appending its field at the end. The forms
 * match those that `ByteReader` takes apart, so a change to either has to be made in both.
 */
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace nl {

// Appends little-endian fields to a byte buffer.
class ByteWriter {
public:
    void u8(std::uint8_t v) { bytes_.push_back(v); }
    void i32(std::int32_t v) { unsignedValue(static_cast<std::uint32_t>(v), 4); }
    void unsignedValue(std::uint64_t v, int size) {
        // Lowest byte first. `size` must not exceed 8, since shifting a 64-bit value by 64 or more
        // is undefined.
        for (int i = 0; i < size; ++i)
            bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    // The length, 7 bits a byte with the high bit marking that more follow, then the bytes.
    void lengthPrefixedString(std::string_view s) {
        auto n = static_cast<std::uint32_t>(s.size());
        // The body runs at least once, so an empty string still gets its length byte, 0. A length
        // of 300 becomes AC 02.
        do {
            auto b = static_cast<std::uint8_t>(n & 0x7f);
            n >>= 7;
            bytes_.push_back(n ? static_cast<std::uint8_t>(b | 0x80) : b);
        } while (n);
        bytes_.insert(bytes_.end(), s.begin(), s.end());
    }
    // Encodes the value as given, in one to four bytes; the caller must pass a valid code point.
    // 0x20AC becomes E2 82 AC.
    void utf8(std::uint32_t cp) {
        if (cp < 0x80) {
            u8(static_cast<std::uint8_t>(cp));
        } else if (cp < 0x800) {
            u8(static_cast<std::uint8_t>(0xc0 | (cp >> 6)));
            u8(static_cast<std::uint8_t>(0x80 | (cp & 0x3f)));
        } else if (cp < 0x10000) {
            u8(static_cast<std::uint8_t>(0xe0 | (cp >> 12)));
            u8(static_cast<std::uint8_t>(0x80 | ((cp >> 6) & 0x3f)));
            u8(static_cast<std::uint8_t>(0x80 | (cp & 0x3f)));
        } else {
            u8(static_cast<std::uint8_t>(0xf0 | (cp >> 18)));
            u8(static_cast<std::uint8_t>(0x80 | ((cp >> 12) & 0x3f)));
            u8(static_cast<std::uint8_t>(0x80 | ((cp >> 6) & 0x3f)));
            u8(static_cast<std::uint8_t>(0x80 | (cp & 0x3f)));
        }
    }

    std::size_t size() const { return bytes_.size(); }
    std::vector<std::uint8_t>& bytes() { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace nl
