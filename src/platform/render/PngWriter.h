#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace nl {

// An 8-bit PNG file built a row at a time from the top. It holds only the filtered rows it will
// compress, never a copy of the whole picture beside them, so a caller can read pixels in bands
// (the screen, say) and hand them on. Three channels drop the alpha of opaque pictures, a quarter
// of the bytes.
class PngWriter {
public:
    // `channels` is 3 (RGB) or 4 (RGBA).
    PngWriter(int width, int height, int channels);

    // The next row from the top: `width` RGBA pixels, whatever the channels kept.
    void addRow(const std::uint8_t* rgba);
    int rowsAdded() const { return rows_; }
    // Compresses the rows and writes the file. False, with nothing written, when rows are missing;
    // false when the file cannot be written.
    bool save(const std::string& path);

private:
    void chooseFilter();
    int width_ = 0, height_ = 0, channels_ = 4, rows_ = 0;
    std::vector<std::uint8_t> filtered_, row_, previous_, trial_, best_;
};

}  // namespace nl
