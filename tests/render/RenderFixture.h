#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Paths.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Image.h"
#include "platform/render/Screen.h"
#include "support/EngineTest.h"

namespace nl::test {

// An engine drawing off screen into a small picture of a known size.
class RenderTest : public EngineTest {
protected:
    void SetUp() override {
        savedWidth_ = Screen::width();
        savedHeight_ = Screen::height();
        Screen::setSize(kWidth, kHeight);
        ASSERT_TRUE(GraphicsDevice::get().ensureContext())
            << "no GL context: the render tests need SDL_VIDEODRIVER=offscreen and Mesa";
        engine = std::make_unique<Engine>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Screen::setSize(savedWidth_, savedHeight_);
    }
    // Draws the frame and reads the screen back.
    Image draw();

    static constexpr int kWidth = 320, kHeight = 180;

private:
    int savedWidth_ = 0, savedHeight_ = 0;
};

// How far two pictures differ: the share of pixels with any channel off by more than
// `tolerance`, and the mean difference over all channels.
struct ImageDifference {
    double differingShare = 1;
    double meanDifference = 255;
    bool sameSize = false;
};
ImageDifference compareImages(const Image& a, const Image& b, int tolerance);

// Writes a picture where a failing test's owner can look at it: the build folder's test output.
std::string saveForInspection(const Image& image, const std::string& name);

}  // namespace nl::test
