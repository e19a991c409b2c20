#include <gtest/gtest.h>

#include <vector>

#include "platform/app/HeadlessRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/Paths.h"
#include "platform/physics/Body.h"
#include "support/TempDataFolder.h"

namespace nl {
namespace {

// The steering test bed, run as the game runs it headless: one physics step per frame, a scripted
// timeline that rolls the phone 75 degrees to the right (full deflection) from frame 10.
TEST(TiltDemo, FullDeflectionAddsHalfAUnitPerStepUpToTheCap) {
    AppOptions options;
    options.headless = true;
    options.scene = "TiltDemo";
    options.frames = 60;
    options.frameSeconds = 0.02f;
    options.inputFile = std::string(NL_TEST_DATA) + "/flow/tilt-full-right.json";
    test::TempDataFolder data("tilt-demo");
    options.dataDir = data.path();
    HeadlessRunner::prepare(options);
    std::vector<float> speeds;
    int code = HeadlessRunner::run(options, [&](Engine& engine) {
        SceneObject* walker = engine.findWithTag("Player");
        Body* body = walker ? walker->getComponent<Body>() : nullptr;
        speeds.push_back(body ? body->velocity().x : -1);
    });
    ASSERT_EQ(code, 0);
    ASSERT_EQ(speeds.size(), 60u);
    // Frames 1-10 see no tilt (the steering follows the reading one frame later).
    for (int f = 0; f < 10; ++f)
        EXPECT_NEAR(speeds[static_cast<std::size_t>(f)], 0, 1e-5) << f;
    // From frame 11 each step adds 0.5, until the cap of 15 after 30 steps.
    for (int f = 10; f < 60; ++f) {
        float expected = std::min(15.0f, 0.5f * static_cast<float>(f - 9));
        EXPECT_NEAR(speeds[static_cast<std::size_t>(f)], expected, 1e-4) << "frame " << f + 1;
    }
}

}  // namespace
}  // namespace nl
