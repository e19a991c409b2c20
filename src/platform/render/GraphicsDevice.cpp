/*
 * Holds the process's GL state and decides where the screen is: the window's own frame buffer, or
 * an off-screen one sized to Screen. A context arrives through contextCreated, called by the
 * platform or by ensureContext after the provider succeeds, and this rebuilds the batch and moves
 * the generation on. Objects that hold GL names compare that generation with their own to tell
 * whether the names still count. Atlas pages are created on request, and reading or saving the
 * screen binds it first.
 */
#include "platform/render/GraphicsDevice.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/Gl.h"
#include "platform/render/PngWriter.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/Texture.h"

namespace nl {

namespace {
// A static inside the function is built on first use, so a provider can be installed at any point
// of start-up, even before the device exists.
GraphicsDevice::ContextProvider& provider() {
    static GraphicsDevice::ContextProvider p;
    return p;
}
// The process's high-water mark of resident memory so far (Linux's VmHWM), or -1.
long peakResidentKib() {
    std::ifstream status("/proc/self/status");
    // The label is six characters long, so parsing starts right behind it; strtol skips the blanks
    // and stops at the unit.
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}
}  // namespace

GraphicsDevice& GraphicsDevice::get() {
    static GraphicsDevice device;
    return device;
}

// The batch exists from the start so that batch() always has something to refer to; its init waits
// for a context.
GraphicsDevice::GraphicsDevice() : batch_(std::make_unique<QuadBatch>()) {}

GraphicsDevice::~GraphicsDevice() {
    // At exit the GL names are left to the context, which outlives this: no GL call from here on.
    available_ = false;
    // Members are destroyed after this body, and with the generation moved on the off-screen
    // buffer's release finds a mismatch and skips its GL call.
    ++generation_;
}

void GraphicsDevice::setContextProvider(ContextProvider p) {
    provider() = std::move(p);
}

bool GraphicsDevice::ensureContext() {
    if (available_) return true;
    // An empty std::function throws when called, so it is tested first. A provider that fails is
    // asked again on the next call; only the warning is limited to once.
    if (provider() && provider()()) {
        // The provider may have announced its context already: a second announcement would
        // build the sprite shader and its buffers again.
        if (!available_) contextCreated(false);
        return true;
    }
    if (!warned_) {
        warned_ = true;
        Log::warning("There is no GL context: nothing is drawn.");
    }
    return false;
}

void GraphicsDevice::contextCreated(bool windowed) {
    available_ = true;
    windowed_ = windowed;
    ++generation_;
    textureBytes_ = 0;  // the names of the old context went with it
    batch_ = std::make_unique<QuadBatch>();
    // This has to follow the generation change: the old buffer then sees its name as stale and
    // does not delete a name in the new context. bindScreen makes another when it needs one.
    offscreen_.reset();
    if (!batch_->init()) Log::error("The sprite shader cannot be built: nothing is drawn.");
}

Texture& GraphicsDevice::atlasTexture(int page) {
    const SpriteAtlas& atlas = SpriteAtlas::shared();
    // A page number out of range falls back to the first page.
    if (page < 0 || page >= atlas.pageCount()) page = 0;
    auto i = static_cast<std::size_t>(page);
    // The vector holds pointers, so growing it leaves references to earlier pages valid.
    if (atlasPages_.size() <= i) atlasPages_.resize(i + 1);
    if (!atlasPages_[i]) {
        atlasPages_[i] = std::make_unique<Texture>();
        auto [width, height] = atlas.pageSize(page);
        // The callback captures just the page number and asks the shared atlas for the rows when
        // it runs, so no pixels are held here.
        atlasPages_[i]->setSource(width, height, [page](const Texture::RowSink& sink) {
            SpriteAtlas::shared().streamPage(page, sink);
        });
    }
    return *atlasPages_[i];
}

void GraphicsDevice::keepAtlasPages(const std::vector<int>& pages) {
    // Counting from 1 spares the first page. The Texture objects stay in place, so references to
    // them remain valid after their GPU copy is freed.
    for (std::size_t i = 1; i < atlasPages_.size(); ++i)
        if (atlasPages_[i] &&
            std::find(pages.begin(), pages.end(), static_cast<int>(i)) == pages.end())
            atlasPages_[i]->releaseGpu();
}

void GraphicsDevice::frameDrawn() {
    if (firstFrameSeen_) return;
    // Set before the environment is read, so later frames return at once whether or not a report
    // is wanted.
    firstFrameSeen_ = true;
    const char* report = std::getenv("NL_STARTUP_REPORT");
    if (!report || !*report) return;
    // Waits until GL has completed the frame, so the report cannot come out ahead of it.
    glFinish();
    std::printf("startup: first frame drawn; texture bytes %lld; peak resident KiB %ld\n",
                static_cast<long long>(textureBytes_), peakResidentKib());
    std::fflush(stdout);
}

bool GraphicsDevice::bindScreen() {
    if (!available_) return false;
    if (windowed_) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return true;
    }
    if (!offscreen_) offscreen_ = std::make_unique<FrameBuffer>();
    // The picture is made again when Screen changes size or when its name belongs to an older
    // context.
    if (offscreen_->width() != Screen::width() || offscreen_->height() != Screen::height() ||
        !offscreen_->ready()) {
        if (!offscreen_->prepare(Screen::width(), Screen::height())) return false;
    }
    offscreen_->bind();
    return true;
}

Image GraphicsDevice::readScreen() {
    if (!bindScreen()) return {};
    Image img = FrameBuffer::readBound(0, 0, Screen::width(), Screen::height());
    img.makeOpaque();
    return img;
}

bool GraphicsDevice::saveScreen(const std::string& path) {
    if (!bindScreen()) return false;
    PngWriter png(Screen::width(), Screen::height(), 3);
    FrameBuffer::readBoundRows(Screen::width(), Screen::height(),
                               [&png](const std::uint8_t* rgba) { png.addRow(rgba); });
    return png.save(path);
}

}  // namespace nl
