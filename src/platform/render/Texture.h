#pragma once
#include <cstdint>
#include <functional>

#include "platform/render/Image.h"

namespace nl {

// A picture the renderer can draw, on the GPU once a GL context exists. Its pixels (premultiplied
// RGBA, rows from the top) either stay in memory (`setPixels`: pictures read back from the
// screen, which have no other home) or live elsewhere and are fetched only to be uploaded
// (`setSource`: the atlas pages, read from disk at first use and again after a lost context).
// Render textures publish their colour buffer as a Texture whose rows run from the bottom
// (`flippedRows`).
class Texture {
public:
    // Receives a picture band by band: `rows` rows from row `y` down (premultiplied RGBA).
    using RowSink = std::function<void(int y, int rows, const std::uint8_t* pixels)>;
    // Sends the whole picture to the sink, in as many bands as suit it.
    using Loader = std::function<void(const RowSink& sink)>;

    Texture() = default;
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    bool flippedRows() const { return flipped_; }

    // The pixels kept in memory (empty for a render texture's colour buffer and for a texture
    // with a source).
    const Image& pixels() const { return image_; }
    Image::Rgba pixel(int x, int y) const { return image_.pixel(x, y); }

    // Takes these pixels (premultiplied) and sends them to the GPU when one is there ("apply").
    void setPixels(Image image);
    // Pixels of this size that `load` sends whenever they must be (re)sent to the GPU, band by
    // band so that no copy of the whole picture is ever made; none are kept after the upload.
    void setSource(int width, int height, Loader load);
    // Frees the GPU's copy; a texture with pixels or a source sends them again when next drawn.
    void releaseGpu();
    bool onGpu() const;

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
    void makeName();
    void upload();
    Image image_;
    Loader load_;
    int width_ = 0, height_ = 0;
    unsigned name_ = 0;
    std::uint32_t contextGeneration_ = 0;
    bool dirty_ = false;
    bool flipped_ = false;
    std::uint32_t version_ = 0;
};

}  // namespace nl
