/*
 * Stores an image as one tightly packed RGBA array and offers pixel access, copying, whole-image
 * changes and PNG input and output. The array's length is kept at width × height × 4, which the
 * index arithmetic throughout relies on. Loading goes through stb_image, compiled privately into
 * this unit, and saving feeds rows to PngWriter.
 */
#include "platform/render/Image.h"

#include <algorithm>
#include <cstring>

#include "platform/render/PngWriter.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb_image.h>

namespace nl {

Image::Image(int width, int height) : Image(width, height, Rgba{}) {}

// Negative sizes become 0, which gives an empty image instead of a huge allocation.
Image::Image(int width, int height, Rgba fill)
    : width_(std::max(0, width)), height_(std::max(0, height)) {
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = fill.r;
        pixels_[i + 1] = fill.g;
        pixels_[i + 2] = fill.b;
        pixels_[i + 3] = fill.a;
    }
}

Image::Rgba Image::pixel(int x, int y) const {
    // Reading outside the image gives transparent black, so callers may probe past the edges.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    // At width 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92. The cast widens the
    // arithmetic before it can overflow an int.
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::setPixel(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
}

void Image::blit(const Image& source, int x, int y) {
    // The columns are clipped to both images: a source 10 wide placed at x = -4 covers columns 0
    // to 5 at most and is read from its column 4 on.
    int x0 = std::max(0, x), x1 = std::min(width_, x + source.width_);
    if (x1 <= x0) return;
    for (int row = std::max(0, y); row < std::min(height_, y + source.height_); ++row) {
        const std::uint8_t* from =
            &source.pixels_[(static_cast<std::size_t>(row - y) * source.width_ + (x0 - x)) * 4];
        std::uint8_t* to = &pixels_[(static_cast<std::size_t>(row) * width_ + x0) * 4];
        // Pixels are replaced, alpha included; nothing is blended.
        std::memcpy(to, from, static_cast<std::size_t>(x1 - x0) * 4);
    }
}

void Image::flipRows() {
    std::size_t stride = static_cast<std::size_t>(width_) * 4;
    std::vector<std::uint8_t> row(stride);
    // Swapping stops at the middle, since going further would undo the flip; with an odd height
    // the middle row stays where it is.
    for (int y = 0; y < height_ / 2; ++y) {
        std::uint8_t* a = &pixels_[static_cast<std::size_t>(y) * stride];
        std::uint8_t* b = &pixels_[static_cast<std::size_t>(height_ - 1 - y) * stride];
        std::memcpy(row.data(), a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, row.data(), stride);
    }
}

// Adding 127 before the division rounds to nearest: 3 at alpha 128 gives 511 / 255 = 2, where
// plain division would give 1. A second call would darken the colours again, so it must run once
// per image.
void Image::premultiplyAlpha() {
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        unsigned a = pixels_[i + 3];
        for (std::size_t c = 0; c < 3; ++c)
            pixels_[i + c] = static_cast<std::uint8_t>((pixels_[i + c] * a + 127) / 255);
    }
}

void Image::makeOpaque() {
    for (std::size_t i = 3; i < pixels_.size(); i += 4)
        pixels_[i] = 255;
}

Image Image::loadPng(const std::string& path, std::string& error) {
    int w = 0, h = 0, n = 0;
    // Asking for 4 channels makes stb_image expand grey or RGB files to RGBA, whatever the file
    // itself holds.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!data) {
        error = stbi_failure_reason() ? stbi_failure_reason() : "unreadable";
        return {};
    }
    Image img;
    img.width_ = w;
    img.height_ = h;
    // The pixels are copied into the image's own storage, so stb_image's buffer can be freed right
    // after.
    img.pixels_.assign(data, data + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(data);
    return img;
}

bool Image::savePng(const std::string& path) const {
    // An empty image is refused before a writer is made, so no file is started for it.
    if (empty()) return false;
    PngWriter png(width_, height_, 4);
    for (int y = 0; y < height_; ++y)
        png.addRow(pixels_.data() + static_cast<std::size_t>(y) * width_ * 4);
    return png.save(path);
}

}  // namespace nl
