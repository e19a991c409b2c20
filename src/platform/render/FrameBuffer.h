#pragma once
#include <cstdint>
#include <functional>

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
    // The same pixels a band at a time, handed to `row` one row after another from the top, so
    // that no copy of the whole picture is made.
    using RowSink = std::function<void(const std::uint8_t* rgba)>;
    static void readBoundRows(int width, int height, const RowSink& row);

private:
    void release();
    Texture colour_;
    unsigned name_ = 0;
    std::uint32_t generation_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace nl
