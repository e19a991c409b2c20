#pragma once
#include <cstdint>

#include "platform/render/Image.h"
#include "platform/render/Texture.h"

namespace nl {

// An off-screen picture to draw into: a GL frame buffer with a colour texture.
class FrameBuffer {
public:
    FrameBuffer() = default;
    ~FrameBuffer();
    FrameBuffer(const FrameBuffer&) = delete;
    FrameBuffer& operator=(const FrameBuffer&) = delete;

    // Makes (or remakes, when the size changed) the buffer; false without a GL context.
    bool prepare(int width, int height);
    void bind() const;
    int width() const { return width_; }
    int height() const { return height_; }
    Texture& colour() { return colour_; }
    bool ready() const;

    // The pixels of whatever frame buffer is bound, rows from the top.
    static Image readBound(int x, int y, int width, int height);

private:
    void release();
    Texture colour_;
    unsigned name_ = 0;
    std::uint32_t generation_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace nl
