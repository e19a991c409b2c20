/*
 * Keeps a GL texture in step with pixels held in memory or fetched through a loader. `setPixels`
 * and `setSource` only record the content and mark it dirty; `glName` creates the texture and
 * uploads when a drawing asks for it. `allocate` instead makes storage at once for a frame buffer
 * to fill. Each name is tied to the context generation it was made in, so a lost context is
 * noticed by comparing numbers.
 */
#include "platform/render/Texture.h"

#include <algorithm>

#include "platform/render/Gl.h"
#include "platform/render/GraphicsDevice.h"

namespace nl {

namespace {
void setSampling() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

std::int64_t bytesOf(int width, int height) {
    // Four bytes a pixel, widened before multiplying so that large sizes do not overflow an int.
    return std::int64_t{width} * height * 4;
}
}  // namespace

Texture::~Texture() {
    release();
}

bool Texture::onGpu() const {
    return name_ && GraphicsDevice::get().generation() == contextGeneration_;
}

void Texture::release() {
    // A name from an earlier context is merely forgotten: in the current one the same number may
    // belong to another texture.
    if (onGpu()) {
        GLuint n = name_;
        glDeleteTextures(1, &n);
        GraphicsDevice::get().countTextureBytes(-bytesOf(width_, height_));
    }
    name_ = 0;
}

void Texture::releaseGpu() {
    release();
    // A render texture has neither pixels nor a loader, so nothing can be sent again; `glName`
    // gives 0 until `allocate` is called.
    dirty_ = !image_.empty() || load_;
}

void Texture::setPixels(Image image) {
    // This has to precede the new size, because `release` subtracts the byte count of the old one.
    // With an unchanged size the name is kept and refilled.
    if (onGpu() && (image.width() != width_ || image.height() != height_)) release();
    image_ = std::move(image);
    load_ = nullptr;
    width_ = image_.width();
    height_ = image_.height();
    flipped_ = false;
    dirty_ = true;
    ++version_;
}

void Texture::setSource(int width, int height, Loader load) {
    if (onGpu() && (width != width_ || height != height_)) release();
    image_ = Image();
    load_ = std::move(load);
    width_ = width;
    height_ = height;
    flipped_ = false;
    dirty_ = true;
    ++version_;
}

void Texture::makeName() {
    GLuint n = 0;
    glGenTextures(1, &n);
    name_ = n;
    contextGeneration_ = GraphicsDevice::get().generation();
    GraphicsDevice::get().countTextureBytes(bytesOf(width_, height_));
}

bool Texture::allocate(int width, int height) {
    if (!GraphicsDevice::get().ensureContext()) return false;
    if (name_ && (width != width_ || height != height_)) release();
    image_ = Image();
    load_ = nullptr;
    width_ = width;
    height_ = height;
    flipped_ = true;
    dirty_ = false;
    ++version_;
    // A name of the right size is reused; one from a lost context is replaced here.
    if (!onGpu()) makeName();
    glBindTexture(GL_TEXTURE_2D, name_);
    setSampling();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    return true;
}

void Texture::expectSize(int width, int height) {
    // Once a name exists its size is the real one, and the byte count depends on it.
    if (name_) return;
    width_ = width;
    height_ = height;
    flipped_ = true;
}

void Texture::upload() {
    glBindTexture(GL_TEXTURE_2D, name_);
    setSampling();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (!load_) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image_.data());
    } else {
        // Reserves the storage first; the loader's bands then fill it piece by piece.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        load_([this](int y, int rows, const std::uint8_t* pixels) {
            // Cuts a band that runs past the bottom: at height 100, 64 rows from row 64 become 36.
            rows = std::min(rows, height_ - y);
            if (y >= 0 && rows > 0)
                glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width_, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                                pixels);
        });
    }
    dirty_ = false;
}

unsigned Texture::glName() {
    GraphicsDevice& device = GraphicsDevice::get();
    if (!device.available()) return 0;
    if (name_ && contextGeneration_ != device.generation()) {
        name_ = 0;  // made in a context that is gone
        dirty_ = !image_.empty() || load_;
    }
    if (!name_ && image_.empty() && !load_) return 0;
    if (!name_) {
        makeName();
        dirty_ = true;
    }
    if (dirty_) upload();
    return name_;
}

}  // namespace nl
