/*
 * Encodes rows of RGBA pixels as a PNG file. addRow() packs a row to the channels kept, and
 * chooseFilter() tries the five PNG filters on it and appends the cheapest result, led by its
 * filter number, to one growing buffer. save() compresses that buffer and writes it as a single
 * data chunk between header and end chunk. All rows must be added before save(), which gives the
 * buffer up, so a writer makes one file.
 */
#include "platform/render/PngWriter.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

namespace nl {

namespace {

constexpr int kCompression = 8;  // what stb_image_write uses by default

// Takes and returns the running value without the final inversion, so a checksum can continue over
// several buffers. The caller starts with all bits set and inverts the end result. The table is
// built on the first call.
std::uint32_t crc32(const std::uint8_t* bytes, std::size_t n, std::uint32_t crc) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    for (std::size_t i = 0; i < n; ++i)
        crc = table[(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8);
    return crc;
}

// PNG stores its numbers high byte first: 800 becomes 0, 0, 3, 32.
void putBigEndian(std::uint8_t* out, std::uint32_t v) {
    out[0] = static_cast<std::uint8_t>(v >> 24);
    out[1] = static_cast<std::uint8_t>(v >> 16);
    out[2] = static_cast<std::uint8_t>(v >> 8);
    out[3] = static_cast<std::uint8_t>(v);
}

// The length counts the data alone, while the checksum covers the four type letters and the data
// but not the length. An empty chunk may pass null data, since nothing then reads it.
bool writeChunk(std::FILE* file, const char* type, const std::uint8_t* data, std::size_t n) {
    std::uint8_t head[8];
    putBigEndian(head, static_cast<std::uint32_t>(n));
    std::memcpy(head + 4, type, 4);
    std::uint32_t crc = crc32(head + 4, 4, 0xFFFFFFFFu);
    crc = ~crc32(data, n, crc);
    std::uint8_t tail[4];
    putBigEndian(tail, crc);
    return std::fwrite(head, 1, 8, file) == 8 && (n == 0 || std::fwrite(data, 1, n, file) == n) &&
           std::fwrite(tail, 1, 4, file) == 4;
}

// Picks whichever of left, up and corner is nearest to left + up - corner. For 10, 20 and 10 that
// sum is 20, so up wins. Ties go to left, then up; a PNG reader breaks them the same way, so the
// order of the tests must stay.
int paeth(int a, int b, int c) {
    int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// The row as one of PNG's five filters leaves it (`bpp` bytes to a pixel).
void applyFilter(int filter, const std::vector<std::uint8_t>& row,
                 const std::vector<std::uint8_t>& above, int bpp, std::vector<std::uint8_t>& out) {
    for (std::size_t i = 0; i < row.size(); ++i) {
        // Predictions use the unfiltered neighbours, which a reader has already restored by then.
        // Neighbours left of the first pixel count as zero.
        int left = i >= static_cast<std::size_t>(bpp) ? row[i - bpp] : 0;
        int up = above[i];
        int corner = i >= static_cast<std::size_t>(bpp) ? above[i - bpp] : 0;
        int predicted = filter == 1   ? left
                        : filter == 2 ? up
                        : filter == 3 ? (left + up) / 2
                        : filter == 4 ? paeth(left, up, corner)
                                      : 0;
        // The difference wraps at 256: 3 less a predicted 5 is stored as 254, and adding 5 again
        // restores 3.
        out[i] = static_cast<std::uint8_t>(row[i] - predicted);
    }
}

// The usual guess at what compresses best: the smallest sum of the bytes read as signed.
long cost(const std::vector<std::uint8_t>& filtered) {
    // Small steps down count as cheaply as steps up: 254 reads as -2 and adds 2.
    long sum = 0;
    for (std::uint8_t b : filtered)
        sum += std::abs(static_cast<int>(static_cast<std::int8_t>(b)));
    return sum;
}

}  // namespace

// Negative sizes become zero, and a channel count other than 3 becomes 4. The row above the first
// is all zeros, as PNG defines it. The reserve has one extra byte a row for the filter number: 800
// by 600 in RGB takes 2401 × 600 bytes.
PngWriter::PngWriter(int width, int height, int channels)
    : width_(std::max(0, width)), height_(std::max(0, height)), channels_(channels == 3 ? 3 : 4) {
    auto rowBytes = static_cast<std::size_t>(width_) * static_cast<std::size_t>(channels_);
    row_.resize(rowBytes);
    previous_.assign(rowBytes, 0);
    trial_.resize(rowBytes);
    best_.resize(rowBytes);
    filtered_.reserve((rowBytes + 1) * static_cast<std::size_t>(height_));
}

void PngWriter::addRow(const std::uint8_t* rgba) {
    // Rows past the height are ignored.
    if (rows_ >= height_) return;
    for (int x = 0; x < width_; ++x)
        std::memcpy(row_.data() + static_cast<std::size_t>(x) * channels_, rgba + x * 4,
                    static_cast<std::size_t>(channels_));
    chooseFilter();
    // The unfiltered row becomes the one above for the next call, so this must follow
    // chooseFilter(). The old buffer is overwritten in full by the next row.
    std::swap(previous_, row_);
    ++rows_;
}

void PngWriter::chooseFilter() {
    int bestFilter = 0;
    long bestCost = -1;
    for (int filter = 0; filter < 5; ++filter) {
        applyFilter(filter, row_, previous_, channels_, trial_);
        long c = cost(trial_);
        // A negative cost means nothing is chosen yet, so filter 0 is always taken first; on a tie
        // the lower number stays.
        if (bestCost < 0 || c < bestCost) {
            bestCost = c;
            bestFilter = filter;
            // Swapping saves a copy. The next trial overwrites whatever trial_ now holds.
            std::swap(best_, trial_);
        }
    }
    filtered_.push_back(static_cast<std::uint8_t>(bestFilter));
    filtered_.insert(filtered_.end(), best_.begin(), best_.end());
}

bool PngWriter::save(const std::string& path) {
    if (width_ == 0 || height_ == 0 || rows_ < height_) return false;
    int packedBytes = 0;
    std::unique_ptr<unsigned char, decltype(&std::free)> packed(
        stbi_zlib_compress(filtered_.data(), static_cast<int>(filtered_.size()), &packedBytes,
                           kCompression),
        &std::free);
    // The filtered rows are not needed once compressed: give them back before writing.
    std::vector<std::uint8_t>().swap(filtered_);
    if (!packed) return false;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The last three bytes stay zero: standard compression, standard filtering and no interlacing.
    std::uint8_t header[13] = {};
    putBigEndian(header, static_cast<std::uint32_t>(width_));
    putBigEndian(header + 4, static_cast<std::uint32_t>(height_));
    header[8] = 8;                                                  // bits per channel
    header[9] = static_cast<std::uint8_t>(channels_ == 3 ? 2 : 6);  // RGB or RGBA
    bool ok = std::fwrite(signature, 1, 8, file) == 8 && writeChunk(file, "IHDR", header, 13) &&
              writeChunk(file, "IDAT", packed.get(), static_cast<std::size_t>(packedBytes)) &&
              writeChunk(file, "IEND", nullptr, 0);
    // The file is closed even after a failed write, and closing counts too, because buffered bytes
    // may only reach the disk then.
    return std::fclose(file) == 0 && ok;
}

}  // namespace nl
