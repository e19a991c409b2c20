/*
 * Writes pictures to PNG files, loads them back and compares the pixels. Generated patterns go
 * through a parameterised round trip in three and four channels, a second test checks that
 * incomplete or unwritable pictures are refused, and the last compares the screen saved to a file
 * with the screen read back directly.
 */
#include "platform/render/PngWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <random>
#include <string>

#include "platform/render/Image.h"
#include "platform/render/RenderSystem.h"
#include "render/RenderFixture.h"
#include "support/TempFolder.h"

namespace nl::test {
namespace {

// Noise leaves no filter an edge; the gradients are where Sub, Up and Paeth each pay.
enum class Pattern { Noise, Across, Down, Diagonal };

// The generator has a fixed seed, so the noise is the same on each run and a failure can be
// repeated.
Image picture(int w, int h, Pattern pattern, bool opaque) {
    Image img(w, h);
    std::mt19937 random(7);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Keeps the low eight bits, so gradients wrap instead of clamping and negative values
            // stay in range: x - y = -1 becomes 255.
            auto at = [&](int v) { return static_cast<std::uint8_t>(v & 0xFF); };
            Image::Rgba c;
            switch (pattern) {
                case Pattern::Noise:
                    c = {at(random()), at(random()), at(random()), at(random())};
                    break;
                case Pattern::Across:
                    c = {at(x * 3), at(x * 5), at(x * 7), at(255 - x)};
                    break;
                case Pattern::Down:
                    c = {at(y * 3), at(y * 2), at(200), at(y)};
                    break;
                case Pattern::Diagonal:
                    c = {at(x + y), at(x * y), at(x - y), at(x ^ y)};
                    break;
            }
            // Comes after the pattern so that it overrides whatever alpha the pattern chose.
            if (opaque) c.a = 255;
            img.setPixel(x, y, c);
        }
    return img;
}

struct Case {
    const char* name;
    int width, height, channels;
    Pattern pattern;
};
// GoogleTest finds this through the argument's namespace and prints the case's name instead of its
// raw bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class PngWriterRoundTrip : public ::testing::TestWithParam<Case> {};

TEST_P(PngWriterRoundTrip, TheFileLoadsBackAsTheSamePixels) {
    const Case& c = GetParam();
    // Three channels are for opaque pictures: what comes back has its alpha at full.
    Image source = picture(c.width, c.height, c.pattern, c.channels == 3);
    TempFolder folder;
    PngWriter png(c.width, c.height, c.channels);
    // The source has four bytes a pixel even when the file gets three channels, so the step is
    // always width × 4: in a picture 7 wide, row 2 starts at byte 56.
    for (int y = 0; y < c.height; ++y)
        png.addRow(source.data() + static_cast<std::size_t>(y) * c.width * 4);
    ASSERT_TRUE(png.save(folder.file("p.png")));
    std::string error;
    Image back = Image::loadPng(folder.file("p.png"), error);
    ASSERT_FALSE(back.empty()) << error;
    // The sizes must be settled before the pixels are compared, because the comparison below takes
    // its length from the loaded picture and would run past the source if that were larger.
    ASSERT_EQ(back.width(), c.width);
    ASSERT_EQ(back.height(), c.height);
    EXPECT_TRUE(std::equal(back.data(), back.data() + back.byteSize(), source.data()));
}

INSTANTIATE_TEST_SUITE_P(Pictures, PngWriterRoundTrip,
                         ::testing::Values(Case{"OnePixel", 1, 1, 4, Pattern::Noise},
                                           Case{"NoiseRgba", 7, 5, 4, Pattern::Noise},
                                           Case{"NoiseRgb", 7, 5, 3, Pattern::Noise},
                                           Case{"AcrossRgba", 64, 9, 4, Pattern::Across},
                                           Case{"DownRgb", 9, 64, 3, Pattern::Down},
                                           Case{"DiagonalRgb", 33, 31, 3, Pattern::Diagonal}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PngWriter, WritesNothingWhenRowsAreMissingOrTheFileCannotBeMade) {
    TempFolder folder;
    Image row = picture(4, 1, Pattern::Noise, false);
    // Promises three rows but receives one, so save() must fail and leave no file behind.
    PngWriter shortOfRows(4, 3, 4);
    shortOfRows.addRow(row.data());
    EXPECT_FALSE(shortOfRows.save(folder.file("short.png")));
    EXPECT_FALSE(folder.contains("short.png"));

    // Has its one row, so the failure can only come from the folder that does not exist.
    PngWriter complete(4, 1, 4);
    complete.addRow(row.data());
    EXPECT_FALSE(complete.save(folder.file("no-such-folder/p.png")));
}

// The screen goes to its file a band at a time: at this size in several bands and a short last
// one, which must come out in order and the right way up.
class ScreenFile : public RenderTest {
protected:
    void SetUp() override {
        // The base sets its own small size, so the larger one has to follow it. The base's
        // TearDown restores the size from before both.
        RenderTest::SetUp();
        Screen::setSize(1280, 720);
    }
};

TEST_F(ScreenFile, HoldsThePixelsTheScreenReadsBack) {
    ASSERT_TRUE(engine->loadSceneNow("RenderDemo"));
    frames(10);
    Image screen = draw();
    TempFolder folder;
    ASSERT_TRUE(GraphicsDevice::get().saveScreen(folder.file("screen.png")));
    std::string error;
    Image saved = Image::loadPng(folder.file("screen.png"), error);
    ASSERT_FALSE(saved.empty()) << error;
    // With a tolerance of 0, a single channel off by one already counts as a differing pixel.
    ImageDifference d = compareImages(saved, screen, 0);
    EXPECT_TRUE(d.sameSize);
    EXPECT_EQ(d.differingShare, 0) << "picture: " << saveForInspection(saved, "ScreenFile.png");
}

}  // namespace
}  // namespace nl::test
