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
    using Loader = std::function<Image()>;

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
    // Pixels of this size that `load` returns whenever they must be (re)sent to the GPU; none are
    // kept after the upload. A picture of another size is not uploaded.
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
