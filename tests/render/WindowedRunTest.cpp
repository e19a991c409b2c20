#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/render/Image.h"
#include "support/TempFolder.h"

namespace nl::test {
namespace {

// The game's window loop, driven through SDL's off-screen driver: it opens its window at the
// phone's proportions (within the display), plays the frames asked for and writes the last one.
TEST(WindowedRun, TheWindowLoopPlaysAndWritesItsLastFrame) {
    TempFolder dir("nightlight-window-test");
    std::string shot = dir.file("window.png");
    std::string cmd = std::string("SDL_VIDEODRIVER=offscreen '") + NL_GAME_EXE +
                      "' --scene RenderDemo --frames 10 --screenshot '" + shot + "' --data '" +
                      dir.path() + "' > '" + dir.file("log.txt") + "' 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::string error;
    Image img = Image::loadPng(shot, error);
    ASSERT_FALSE(img.empty()) << error;
    EXPECT_NEAR(double(img.width()) / img.height(), 2.0, 0.01);  // fitted to the display
    EXPECT_GE(img.height(), 300);
    Image::Rgba corner = img.pixel(5, 5);  // the night sky, not the black of nothing drawn
    EXPECT_GT(int(corner.b), int(corner.r));
    EXPECT_GT(corner.b, 20);
}

}  // namespace
}  // namespace nl::test
