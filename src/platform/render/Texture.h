#pragma once
#include <cstdint>

#include "platform/render/Image.h"

namespace nl {

// A picture the renderer can draw: pixels in memory (premultiplied RGBA, rows from the top) and,
// once a GL context exists, the same pixels on the GPU. Render textures publish their colour
// buffer as a Texture whose rows run from the bottom (`flippedRows`).
class Texture {
public:
    Texture() = default;
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    bool flippedRows() const { return flipped_; }

    // The pixels kept in memory (empty for a render texture's colour buffer).
    const Image& pixels() const { return image_; }
    Image::Rgba pixel(int x, int y) const { return image_.pixel(x, y); }

    // Takes these pixels (premultiplied) and sends them to the GPU when one is there ("apply").
    void setPixels(Image image);
    // For render textures: an empty GPU texture of this size that a frame buffer draws into.
    bool allocate(int width, int height);
    // The size a render texture's picture will have once it is first drawn.
    void expectSize(int width, int height);

    // The GL texture name, made or refreshed on demand; 0 without a GL context.
    unsigned glName();
    // Bumped whenever the pixels change, so that drawings that cache sizes can notice.
    std::uint32_t version() const { return version_; }

private:
    void release();
    Image image_;
    int width_ = 0, height_ = 0;
    unsigned name_ = 0;
    std::uint32_t contextGeneration_ = 0;
    bool dirty_ = false;
    bool flipped_ = false;
    std::uint32_t version_ = 0;
};

}  // namespace nl
