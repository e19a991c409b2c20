#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace nl {

// Pixels in memory: 8-bit RGBA, rows from the top. Loads and writes PNG files.
class Image {
public:
    struct Rgba {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
        bool operator==(const Rgba&) const = default;
    };

    Image() = default;
    Image(int width, int height);
    Image(int width, int height, Rgba fill);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    std::uint8_t* data() { return pixels_.data(); }
    const std::uint8_t* data() const { return pixels_.data(); }
    std::size_t byteSize() const { return pixels_.size(); }

    Rgba pixel(int x, int y) const;
    void setPixel(int x, int y, Rgba c);
    // Copies `source` with its top left at (x, y); parts outside are cut off.
    void blit(const Image& source, int x, int y);
    void flipRows();
    void premultiplyAlpha();
    void makeOpaque();

    // Empty (and `error` set) if the file cannot be read as an image.
    static Image loadPng(const std::string& path, std::string& error);
    bool savePng(const std::string& path) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace nl
