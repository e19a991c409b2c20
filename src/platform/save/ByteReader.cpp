/*
 * Reads integers, strings and characters from a byte span, moving one shared position forward. The
 * reads go through `need`, which refuses once an error is recorded or too few bytes remain, so a
 * caller may chain reads and look at the error at the end. A failed read can leave the position
 * partway through its field.
 */
#include "platform/save/ByteReader.h"

namespace nl {

bool ByteReader::fail(std::string_view message) {
    // The offset prefix keeps `error_` non-empty even for an empty message, which `failed` relies
    // on.
    if (error_.empty()) error_ = "at byte " + std::to_string(pos_) + ": " + std::string(message);
    return false;
}

bool ByteReader::need(std::size_t n) {
    if (failed()) return false;
    if (n > remaining()) return fail("the stream ends too early");
    return true;
}

bool ByteReader::readU8(std::uint8_t& out) {
    if (!need(1)) return false;
    out = bytes_[pos_++];
    return true;
}

bool ByteReader::readUnsigned(int size, std::uint64_t& out) {
    if (size < 1 || size > 8) return fail("bad field size");
    if (!need(static_cast<std::size_t>(size))) return false;
    out = 0;
    // The lowest byte comes first: 2C 01 gives 0x2C + (1 << 8) = 300.
    for (int i = 0; i < size; ++i)
        out |= static_cast<std::uint64_t>(bytes_[pos_ + i]) << (8 * i);
    pos_ += static_cast<std::size_t>(size);
    return true;
}

bool ByteReader::readI32(std::int32_t& out) {
    std::uint64_t v = 0;
    if (!readUnsigned(4, v)) return false;
    // Goes through 32 unsigned bits so that FE FF FF FF comes out as -2 and not as 4294967294.
    out = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
    return true;
}

bool ByteReader::readLengthPrefixedString(std::string& out) {
    std::uint32_t length = 0;
    for (int i = 0;; ++i) {
        std::uint8_t b = 0;
        if (!readU8(b)) return false;
        // Four bytes carry 28 bits, so the fifth may add only three more, keeping the length
        // within 31 bits. AC 02 reads as 44 + (2 << 7) = 300.
        if (i == 4 && b > 0x07) return fail("a string length is out of range");
        length |= static_cast<std::uint32_t>(b & 0x7f) << (7 * i);
        if ((b & 0x80) == 0) break;
        if (i == 4) return fail("a string length is out of range");
    }
    if (!need(length)) return false;
    out.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    return true;
}

bool ByteReader::readUtf8Char(std::uint32_t& codePoint) {
    std::uint8_t lead = 0;
    if (!readU8(lead)) return false;
    int extra = 0;
    if (lead < 0x80) {
        codePoint = lead;
    } else if ((lead & 0xe0) == 0xc0) {
        codePoint = lead & 0x1f;
        extra = 1;
    } else if ((lead & 0xf0) == 0xe0) {
        codePoint = lead & 0x0f;
        extra = 2;
    } else if ((lead & 0xf8) == 0xf0) {
        codePoint = lead & 0x07;
        extra = 3;
    } else {
        return fail("a character is not valid UTF-8");
    }
    for (int i = 0; i < extra; ++i) {
        std::uint8_t b = 0;
        if (!readU8(b)) return false;
        if ((b & 0xc0) != 0x80) return fail("a character is not valid UTF-8");
        codePoint = (codePoint << 6) | (b & 0x3f);
    }
    // The smallest value that needs each number of continuation bytes. It turns away overlong
    // forms: C0 80 decodes to 0, below 0x80. Surrogates and values above 0x10FFFF are refused too.
    static constexpr std::uint32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    if (codePoint < kMinimum[extra] || codePoint > 0x10ffff ||
        (codePoint >= 0xd800 && codePoint <= 0xdfff))
        return fail("a character is not valid UTF-8");
    return true;
}

}  // namespace nl
