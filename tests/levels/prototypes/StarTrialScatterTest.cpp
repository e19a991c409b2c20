/*
 * Scatters 600 stars over an area of a given half-size and checks where they land and how large
 * they are. The area and the star count are written into the level manager before the first frame,
 * because the scatter happens in that frame. One pass over the stars then gathers their columns,
 * rows and extreme scales, which are compared with the exact bounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "game/WholeGame.h"
#include "levels/prototypes/Trials01LevelManager.h"
#include "levels/prototypes/Trials01_CountPlayerCollision.h"
#include "support/CaseName.h"

namespace nl::test {
namespace {

// A half-size of 4 by 1 means columns -4 to 3 and rows -1 to 0, so 16 points in all.
struct ScatterCase {
    const char* name;
    int width, height;  // the half-size of the area
};
NL_CASE_PRINTS_ITS_NAME(ScatterCase)

// The star trial's scene with many stars to scatter, so that every point of the area is drawn:
// the stars fill the area's whole points from its lower edge up to one short of its upper edge,
// and no further.
class StarTrialScatter : public WholeGame, public ::testing::WithParamInterface<ScatterCase> {
protected:
    std::string firstScene() const override { return "StarTrial"; }
};

TEST_P(StarTrialScatter, FillsTheAreaOnWholePointsAtScalesFromHalfToFull) {
    const ScatterCase& c = GetParam();
    // Far more stars than points, 100 in the larger area, so that a column or row left empty by
    // chance is practically ruled out. Stars must therefore be allowed to share a point here.
    constexpr int kStars = 600;
    auto* trial = engine->find("StarTrialLevelManager")->getComponent<Trials01LevelManager>();
    trial->totalStars = kStars;
    trial->areaWidth = c.width;
    trial->areaHeight = c.height;
    frame();
    std::set<int> xs, ys;
    // Both start outside the range of 0.5 to 1, so the first star replaces them.
    float smallest = 2, largest = 0;
    int stars = 0;
    for (auto* counter : engine->findComponents<Trials01_CountPlayerCollision>()) {
        Transform& t = counter->transform();
        Vec3 p = t.position();
        ASSERT_EQ(p.x, std::floor(p.x)) << "whole points";
        ASSERT_EQ(p.y, std::floor(p.y));
        ASSERT_EQ(p.z, 0);
        ASSERT_EQ(t.rotation(), Quat::identity());
        xs.insert(static_cast<int>(p.x));
        ys.insert(static_cast<int>(p.y));
        Vec3 s = t.localScale();
        ASSERT_TRUE(s.x == s.y && s.y == s.z) << "even";
        smallest = std::min(smallest, s.x);
        largest = std::max(largest, s.x);
        ++stars;
    }
    EXPECT_EQ(stars, kStars);
    EXPECT_EQ(*xs.begin(), -c.width);
    // The upper edge is left out: a half-size of 5 gives -5 to 4, which is 10 columns.
    EXPECT_EQ(*xs.rbegin(), c.width - 1);
    EXPECT_EQ(static_cast<int>(xs.size()), 2 * c.width) << "every column";
    EXPECT_EQ(*ys.begin(), -c.height);
    EXPECT_EQ(*ys.rbegin(), c.height - 1);
    EXPECT_EQ(static_cast<int>(ys.size()), 2 * c.height) << "every row";
    EXPECT_GE(smallest, 0.5f);
    // Drawn evenly from 0.5 to 1, about 24 of 600 scales fall below 0.52, so a miss here means the
    // range is not filled down to its end. The check near 1 works the same way.
    EXPECT_LT(smallest, 0.52f);
    EXPECT_LE(largest, 1.0f);
    EXPECT_GT(largest, 0.98f);
    SceneObject* collected = engine->find("StarTrialCanvas/Collected");
    ASSERT_NE(collected, nullptr);
    EXPECT_EQ(collected->getComponent<UIText>()->text, "0/600");
}

INSTANTIATE_TEST_SUITE_P(Areas, StarTrialScatter,
                         ::testing::Values(ScatterCase{"TheDefaultArea", 5, 5},
                                           ScatterCase{"AWideFlatArea", 4, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nl::test
