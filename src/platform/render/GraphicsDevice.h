#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/FrameBuffer.h"
#include "platform/render/QuadBatch.h"

namespace nl {

class Texture;

// The GL context of the process and what lives as long as it: the quad batch, the atlas pages
// and, in headless runs, the off-screen picture that stands for the screen. The platform either
// makes a context itself (a window) and says so, or installs a provider that makes a hidden one
// on first use (headless runs, tests, benchmarks).
class GraphicsDevice {
public:
    static GraphicsDevice& get();

    using ContextProvider = std::function<bool()>;
    static void setContextProvider(ContextProvider provider);

    // True when GL calls can be made; makes a context through the provider if there is none yet.
    // Without one it warns once and stays false.
    bool ensureContext();
    bool available() const { return available_; }
    // The platform made a context current; `windowed`: the screen is the window itself.
    void contextCreated(bool windowed);
    // Changes with every new context, so that GL names from an older one are not reused.
    std::uint32_t generation() const { return generation_; }

    QuadBatch& batch() { return *batch_; }
    // An atlas page, sent to the GPU when first drawn.
    Texture& atlasTexture(int page = 0);
    // Frees the GPU's copy of every atlas page but these and the first (which every scene uses);
    // the others come back from disk if something draws them again.
    void keepAtlasPages(const std::vector<int>& pages);
    // The bytes of every texture on the GPU now (pixels only, as the driver's own layout is not
    // known).
    std::int64_t textureBytes() const { return textureBytes_; }
    void countTextureBytes(std::int64_t delta) { textureBytes_ += delta; }
    // Called after each frame sent to the screen. With NL_STARTUP_REPORT set in the environment,
    // the first one is waited for and announced with the texture bytes (the start-up benchmark
    // reads it).
    void frameDrawn();

    // Binds the screen (the window, or the off-screen picture sized to Screen) for drawing.
    bool bindScreen();
    // The screen's pixels as last drawn, rows from the top.
    Image readScreen();
    // Writes the screen as last drawn to a PNG file (opaque, so without alpha), reading it in
    // bands rather than as one picture; false if there is no screen or the file cannot be written.
    bool saveScreen(const std::string& path);

private:
    GraphicsDevice();
    ~GraphicsDevice();
    bool windowed_ = false;
    bool available_ = false;
    bool warned_ = false;
    std::uint32_t generation_ = 0;
    std::unique_ptr<QuadBatch> batch_;
    std::unique_ptr<FrameBuffer> offscreen_;
    std::vector<std::unique_ptr<Texture>> atlasPages_;
    std::int64_t textureBytes_ = 0;
    bool firstFrameSeen_ = false;
};

}  // namespace nl
