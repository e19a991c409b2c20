/*
 * Plays the balance level with the autopilots and writes each change of tilt to a JSON list under
 * its frame number. One step helper notes the tilt, runs a frame and takes a picture if that frame
 * is wanted, so the list, the pictures and the printed progress share one counter. The run goes
 * from the spawn through the touch of the dreamer and the waves to 300 frames past the win.
 */
#include <cstdlib>
#include <fstream>
#include <set>

#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"

#include "levels/pressure/BalanceLevel.h"

namespace nl::test {
namespace {

// Not a test: writes the pilot's winning tilts as an input timeline for the headless game
// (timeline.json in NL_SHOT_DIR, default the test temporary folder), to replay the level with
// `nightlight --headless --scene P3_Balance --input ...` (run with
// --gtest_also_run_disabled_tests). NL_SHOT_SIZE=WxH and NL_SHOT_FRAMES="a,b,c" also take pictures
// at those frames.
class BalanceTimeline : public BalanceLevel {
protected:
    void SetUp() override {
        if (const char* size = std::getenv("NL_SHOT_SIZE")) {
            int w = 0, h = 0;
            if (std::sscanf(size, "%dx%d", &w, &h) == 2) Screen::setSize(w, h);
        }
        // The size has to be set before the base set-up, so that the level starts with it.
        BalanceLevel::SetUp();
    }
    void TearDown() override {
        BalanceLevel::TearDown();
        // The screen size is static and would otherwise carry over into the next test.
        Screen::setSize(1280, 720);
    }
};

TEST_F(BalanceTimeline, DISABLED_Record) {
    const char* dir = std::getenv("NL_SHOT_DIR");
    const std::string folder = dir ? dir : ::testing::TempDir();
    std::ofstream out(folder + "/timeline.json");
    out << "[\n";
    int n = 0;
    Vec3 last{0, 0, -1};
    std::set<int> shots;
    if (const char* list = std::getenv("NL_SHOT_FRAMES"))
        for (const char* p = list; *p;) {
            // atoi stops at the comma and the inner loop then skips to it, so "10,25" gives 10 and
            // 25. Text without a number gives 0, which matches no frame, as pictures are taken
            // after the first increment.
            shots.insert(std::atoi(p));
            while (*p && *p != ',')
                ++p;
            if (*p) ++p;
        }
    auto picture = [&] {
        if (!shots.count(n)) return;
        auto* rs = engine->system<RenderSystem>();
        if (!rs || !rs->renderFrame()) return;
        GraphicsDevice::get().readScreen().savePng(folder + "/balance_" + std::to_string(n) + "_" +
                                                   std::to_string(Screen::width()) + ".png");
    };
    auto step = [&] {
        Vec3 a = engine->system<Input>()->acceleration();
        // A frame without an entry had the same tilt as the frame before it.
        if (a.x != last.x || a.y != last.y || a.z != last.z) {
            out << (n ? ",\n" : "") << "{\"frame\": " << n + 1 << ", \"tilt\": [" << a.x << ", "
                << a.y << ", " << a.z << "]}";
            last = a;
        }
        // Counted before the frame runs, so a picture carries the same number as the entry written
        // just above with n + 1.
        ++n;
        frame();
        picture();
    };
    // Nine significant digits are enough to read a float back exactly.
    out.precision(9);
    while (!(Player::ins && Player::ins->playerRb->simulated()))
        step();
    PilotHand fly(*engine);
    Vec2 zone = at("Dreamer/TouchZone");
    while (!touchZone().entered) {
        fly.steer(zone, 0.1f);
        step();
    }
    fly.lieFlat();
    std::printf("frame %d: touched the dreamer\n", n);
    PlankPilot pilot(*engine);
    int after = 0;
    // The second condition is only evaluated once WinOnce is set, so `after` counts the 60 further
    // frames that are still steered.
    while (!manager().WinOnce || after++ < 60) {
        pilot.steer();
        step();
        if (shownText("BalanceCanvas/WaveComplete") != "" && n % 30 == 0)
            std::printf("frame %d: %s\n", n, shownText("BalanceCanvas/WaveComplete").c_str());
        if (shownText("BalanceCanvas/Countdown") != "" && n % 60 == 0)
            std::printf("frame %d: countdown %s\n", n,
                        shownText("BalanceCanvas/Countdown").c_str());
    }
    for (int i = 0; i < 240; ++i)
        step();
    out << "\n]\n";
    std::printf("frames %d; touched; win at the end\n", n);
}

}  // namespace
}  // namespace nl::test
