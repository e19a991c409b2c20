/*
 * Gives cameras a frame buffer to draw into and, while enabled, offers its colour texture to the
 * RenderSystem under `name`. The size fields are clamped to 1..8192 wherever they are used. Pixels
 * come back to memory through readPixels, on which both readInto overloads rest.
 */
#include "platform/render/RenderTexture.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/FrameBuffer.h"
#include "platform/render/Gl.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"

namespace nl {

NL_COMPONENT(RenderTexture);

RenderTexture::RenderTexture() : buffer_(std::make_unique<FrameBuffer>()) {}
RenderTexture::~RenderTexture() = default;

void RenderTexture::describe(Describe<RenderTexture>& d) {
    NL_FIELDS(d, width, height, name);
}

void RenderTexture::onEnable() {
    if (name.empty()) return;
    if (auto* rs = engine().system<RenderSystem>()) rs->publish(name, &colour());
}

void RenderTexture::onDisable() {
    if (name.empty()) return;
    if (auto* rs = engine().system<RenderSystem>()) rs->unpublish(name, &buffer_->colour());
}

Texture& RenderTexture::colour() {
    Texture& t = buffer_->colour();
    // Until the buffer is ready the clamped fields stand in for the real size. prepare() clamps in
    // the same way, so the two agree.
    if (!buffer_->ready()) t.expectSize(std::clamp(width, 1, 8192), std::clamp(height, 1, 8192));
    return t;
}

FrameBuffer* RenderTexture::prepare() {
    int w = std::clamp(width, 1, 8192), h = std::clamp(height, 1, 8192);
    if (!buffer_->prepare(w, h)) return nullptr;
    return buffer_.get();
}

Image RenderTexture::readPixels() {
    if (!drawn_ || !buffer_->ready()) {
        Log::warning("The render texture on \"" + object().path() +
                     "\" has not been drawn into: there is nothing to read.");
        return {};
    }
    // The current binding is saved and put back below, so a read between other GL work does not
    // redirect later drawing.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    buffer_->bind();
    Image img = FrameBuffer::readBound(0, 0, buffer_->width(), buffer_->height());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return img;
}

bool RenderTexture::readInto(Texture& into) {
    Image img = readPixels();
    // Checked before `into` is touched, so a failed read leaves its old picture in place.
    if (img.empty()) return false;
    into.setPixels(std::move(img));
    into.glName();
    return true;
}

bool RenderTexture::readInto(const std::string& sharedTextureName) {
    auto* rs = engine().system<RenderSystem>();
    return rs && readInto(rs->sharedTexture(sharedTextureName));
}

}  // namespace nl
