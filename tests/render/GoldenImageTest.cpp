#include <cstdlib>
#include <string>

#include "platform/core/LogCapture.h"
#include "render/RenderFixture.h"

namespace nl::test {
namespace {

// The demo scene drawn off screen must match the picture checked in next to the tests. After an
// intended change of the art or the renderer, refresh it with NL_UPDATE_GOLDEN=1 and look at it.
class GoldenImage : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Screen::setSize(640, 360);
    }
};

TEST_F(GoldenImage, DemoSceneMatchesTheCheckedInPicture) {
    LogCapture log;
    ASSERT_TRUE(engine->loadSceneNow("RenderDemo"));
    frames(30);
    Image shot = draw();
    ASSERT_EQ(shot.width(), 640);
    ASSERT_EQ(shot.height(), 360);
    EXPECT_EQ(log.count(LogLevel::Warning), 0) << log.text();
    EXPECT_EQ(log.count(LogLevel::Error), 0) << log.text();

    std::string golden = std::string(NL_TEST_DATA) + "/render/RenderDemo.png";
    if (const char* update = std::getenv("NL_UPDATE_GOLDEN"); update && *update == '1') {
        ASSERT_TRUE(shot.savePng(golden));
        GTEST_SKIP() << "wrote " << golden;
    }
    std::string error;
    Image expected = Image::loadPng(golden, error);
    ASSERT_FALSE(expected.empty()) << golden << ": " << error;
    ImageDifference d = compareImages(shot, expected, 24);
    EXPECT_TRUE(d.sameSize);
    EXPECT_LT(d.differingShare, 0.005) << "picture: " << saveForInspection(shot, "RenderDemo.png");
    EXPECT_LT(d.meanDifference, 1.5) << "picture: " << saveForInspection(shot, "RenderDemo.png");
}

}  // namespace
}  // namespace nl::test
