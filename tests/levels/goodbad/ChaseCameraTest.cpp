#include <algorithm>

#include "camera/CameraPan.h"
#include "levels/goodbad/ChaseFixture.h"
#include "platform/render/Camera.h"

namespace nl::test {
namespace {

class ChaseCamera : public ChaseTest {
protected:
    float cameraX() const { return Camera::main()->transform().position().x; }
    // Where the director keeps the camera on the player: within the chase's bounds.
    float onThePlayer() const {
        const CameraPan& director = *Camera::main()->object().getComponent<CameraPan>();
        return std::clamp(playerAt().x, director.xMin, director.xMax);
    }
};

// Lost past the first checkpoint, the chase starts again there, and so does the camera: it does
// not sweep over from the level's start while the hand is already on its way.
TEST_F(ChaseCamera, AfterALossPastACheckpointTheCameraOpensOnTheCheckpoint) {
    spawned();
    ASSERT_TRUE(chase(kSteady, [] { return GoodBad_CandyJarLevelManager::checkpointIndex == 0; }));
    // The player stops to look around; the hand catches up.
    ASSERT_TRUE(runUntil([&] { return gm().DieTimes > 0; }, 25)) << "the hand takes the girl";
    frame();
    ASSERT_TRUE(inScene("3_CandyChase"));
    ASSERT_GT(playerAt().x, 30) << "the player starts again at the checkpoint";
    EXPECT_NEAR(cameraX(), onThePlayer(), 0.5f) << "the first picture";
    float widest = 0;
    for (int i = 0; i < 30; ++i) {
        frame();
        widest = std::max(widest, std::abs(cameraX() - onThePlayer()));
    }
    EXPECT_LT(widest, 1.0f) << "the camera stays with the player";
}

}  // namespace
}  // namespace nl::test
