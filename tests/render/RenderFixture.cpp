/*
 * Draws a frame and reads it back, measures how far two pictures differ, and stores a picture for
 * a person to look at.
 */
#include "render/RenderFixture.h"

#include <cstdlib>
#include <filesystem>

#include "platform/render/RenderSystem.h"

namespace nl::test {

Image RenderTest::draw() {
    auto* rs = engine->system<RenderSystem>();
    // A failure here is recorded but does not stop the test: the screen is still read and
    // returned.
    EXPECT_TRUE(rs && rs->renderFrame());
    return GraphicsDevice::get().readScreen();
}

ImageDifference compareImages(const Image& a, const Image& b, int tolerance) {
    ImageDifference d;
    d.sameSize = a.width() == b.width() && a.height() == b.height() && !a.empty();
    // Leaves the defaults, share 1 and mean 255, as the worst result. Empty pictures also end
    // here, which keeps the divisions below from dividing by zero.
    if (!d.sameSize) return d;
    std::size_t differing = 0;
    double total = 0;
    const std::uint8_t *pa = a.data(), *pb = b.data();
    for (std::size_t i = 0; i < a.byteSize(); i += 4) {
        bool off = false;
        for (std::size_t c = 0; c < 4; ++c) {
            int diff = std::abs(int(pa[i + c]) - int(pb[i + c]));
            total += diff;
            off = off || diff > tolerance;
        }
        // A pixel counts once however many channels are off.
        differing += off ? 1 : 0;
    }
    std::size_t pixels = a.byteSize() / 4;
    d.differingShare = double(differing) / double(pixels);
    d.meanDifference = total / double(a.byteSize());
    return d;
}

std::string saveForInspection(const Image& image, const std::string& name) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "nightlight-render-tests";
    std::filesystem::create_directories(dir);
    std::string path = (dir / name).string();
    image.savePng(path);
    return path;
}

}  // namespace nl::test
