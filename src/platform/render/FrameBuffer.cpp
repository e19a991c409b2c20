/*
 * Keeps a GL frame buffer name with its colour texture, and reads pixels back from whatever buffer
 * is bound. The name counts only while its recorded generation matches the device's; after a
 * change of context it is forgotten, not deleted. prepare has to succeed before bind is of use,
 * and it is cheap to call again with the same size. The two read functions differ in memory use
 * but both deliver rows from the top.
 */
#include "platform/render/FrameBuffer.h"

#include <algorithm>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/Gl.h"
#include "platform/render/GraphicsDevice.h"

namespace nl {

FrameBuffer::~FrameBuffer() {
    release();
}

void FrameBuffer::release() {
    // GL may give the same number to another object in a newer context, so a name from an older
    // generation must not be deleted.
    if (name_ && GraphicsDevice::get().generation() == generation_) {
        GLuint n = name_;
        glDeleteFramebuffers(1, &n);
    }
    name_ = 0;
}

bool FrameBuffer::ready() const {
    return name_ && generation_ == GraphicsDevice::get().generation();
}

bool FrameBuffer::prepare(int width, int height) {
    GraphicsDevice& device = GraphicsDevice::get();
    if (!device.ensureContext()) return false;
    if (ready() && width == width_ && height == height_) return true;
    // A stale name is dropped so that a new one is generated below. On a mere change of size the
    // name is kept and only the texture is allocated again.
    if (!ready()) name_ = 0;
    if (!colour_.allocate(width, height)) return false;
    if (!name_) {
        GLuint n = 0;
        glGenFramebuffers(1, &n);
        name_ = n;
        generation_ = device.generation();
    }
    width_ = width;
    height_ = height;
    GLint previous = 0;
    // The caller's binding is saved and put back, so preparing a buffer does not redirect drawing
    // in progress.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, name_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_.glName(),
                           0);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::error("An off-screen picture of " + std::to_string(width) + " x " +
                   std::to_string(height) + " pixels cannot be made (frame buffer status " +
                   std::to_string(status) + ").");
        // Without a name ready() is false, so the next prepare tries again even though the size is
        // already recorded.
        release();
        return false;
    }
    return true;
}

void FrameBuffer::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, name_);
}

Image FrameBuffer::readBound(int x, int y, int width, int height) {
    Image img(width, height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, img.data());
    // GL returns the bottom row first, while Image keeps the top row first.
    img.flipRows();
    return img;
}

void FrameBuffer::readBoundRows(int width, int height, const RowSink& row) {
    if (width <= 0 || height <= 0) return;
    auto rowBytes = static_cast<std::size_t>(width) * 4;
    // Bands of about 256 KiB; GL counts rows from the bottom, so each band is sent back to front.
    int band = std::max(1, static_cast<int>((256u << 10) / rowBytes));
    // A row 1024 pixels wide takes 4096 bytes, so a band is 64 rows. Rows longer than 256 KiB
    // would give 0, hence the minimum of 1 above; a picture shorter than a band needs only its own
    // height.
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(std::min(band, height)));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    for (int top = 0; top < height; top += band) {
        int rows = std::min(band, height - top);
        // With height 100 and bands of 64, the first read starts at GL row 36 and takes 64 rows,
        // the second starts at row 0 and takes the other 36.
        glReadPixels(0, height - top - rows, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        for (int r = rows - 1; r >= 0; --r)
            row(pixels.data() + static_cast<std::size_t>(r) * rowBytes);
    }
}

}  // namespace nl
