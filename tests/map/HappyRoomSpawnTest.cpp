#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/WholeGame.h"
#include "support/CaseName.h"

namespace nl::test {
namespace {

struct HappyHouse {
    const char* name;
    const char* house;
    const char* bedroom;
    std::vector<Vec2> waypoints;  // from the map's spawn to below the house's door
};
NL_CASE_PRINTS_ITS_NAME(HappyHouse)

class HappyRoomSpawn : public WholeGame, public ::testing::WithParamInterface<HappyHouse> {};

// A finished house's bedroom is the happy room, and the player starts at its spawn point. The
// authored spawn point is where the flickering star stands, so here it is moved away first: the
// player must start where the room says, not merely where the star is.
TEST_P(HappyRoomSpawn, ThePlayerStartsAtTheHappyRoomsSpawnPoint) {
    const HappyHouse& c = GetParam();
    writeFinishedProgress();
    newRun();
    startAndPlay(1);
    for (Vec2 waypoint : c.waypoints)
        ASSERT_TRUE(flyTo(waypoint, 0.6f)) << waypoint.x << ", " << waypoint.y;
    flyTo(at(std::string(c.house) + "/Door"), 0.2f, 2);
    ASSERT_TRUE(runUntil([&] { return inScene(c.bedroom); }, 4));
    // Loaded, its first frame still to come.
    SceneObject* spawn = engine->find("HappySpawnPoint");
    ASSERT_NE(spawn, nullptr);
    Vec2 star = at("FlickeringStar");
    Vec2 spot = star + Vec2{4, 1.5f};
    spawn->transform().setPosition(Vec3(spot));
    frames(2);
    EXPECT_TRUE(engine->find("OpenWindow")) << "the happy room";
    EXPECT_EQ(at("FlickeringStar"), spot) << "the star waits where the player will come in";
    ASSERT_NO_FATAL_FAILURE(theStarBringsThePlayerIn(3));
    EXPECT_NEAR(playerAt().x, spot.x, 0.05f);
    EXPECT_NEAR(playerAt().y, spot.y, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Houses, HappyRoomSpawn,
    ::testing::Values(HappyHouse{"GoodBad", "House1_GoodBad", "0_Bedroom", {{18, 0}, {23, 0.65f}}},
                      HappyHouse{
                          "Pressure", "House2_Pressure", "0_BedRoom", {{16, -0.5f}, {16, -3.5f}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nl::test
