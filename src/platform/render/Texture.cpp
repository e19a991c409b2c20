#include "platform/render/Texture.h"

#include "platform/render/Gl.h"
#include "platform/render/GraphicsDevice.h"

namespace nl {

Texture::~Texture() {
    release();
}

void Texture::release() {
    if (name_ && GraphicsDevice::get().generation() == contextGeneration_) {
        GLuint n = name_;
        glDeleteTextures(1, &n);
    }
    name_ = 0;
}

void Texture::setPixels(Image image) {
    image_ = std::move(image);
    width_ = image_.width();
    height_ = image_.height();
    flipped_ = false;
    dirty_ = true;
    ++version_;
}

namespace {
void setSampling() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}
}  // namespace

bool Texture::allocate(int width, int height) {
    if (!GraphicsDevice::get().ensureContext()) return false;
    if (name_ && (width != width_ || height != height_)) release();
    image_ = Image();
    width_ = width;
    height_ = height;
    flipped_ = true;
    dirty_ = false;
    ++version_;
    if (!name_) {
        GLuint n = 0;
        glGenTextures(1, &n);
        name_ = n;
        contextGeneration_ = GraphicsDevice::get().generation();
    }
    glBindTexture(GL_TEXTURE_2D, name_);
    setSampling();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    return true;
}

void Texture::expectSize(int width, int height) {
    if (name_) return;
    width_ = width;
    height_ = height;
    flipped_ = true;
}

unsigned Texture::glName() {
    GraphicsDevice& device = GraphicsDevice::get();
    if (!device.available()) return 0;
    if (name_ && contextGeneration_ != device.generation()) {
        name_ = 0;  // made in a context that is gone
        dirty_ = !image_.empty();
    }
    if (!name_ && image_.empty()) return 0;
    if (!name_) {
        GLuint n = 0;
        glGenTextures(1, &n);
        name_ = n;
        contextGeneration_ = device.generation();
        dirty_ = true;
    }
    if (dirty_) {
        glBindTexture(GL_TEXTURE_2D, name_);
        setSampling();
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image_.data());
        dirty_ = false;
    }
    return name_;
}

}  // namespace nl
