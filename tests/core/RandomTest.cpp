/*
 * Checks the seeded random generator for repeatable sequences and for the ends of its ranges.
 * Integer draws leave out the upper bound, while real draws may reach it. The seeds are fixed, so
 * each run sees the same draws.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/core/Random.h"

namespace nl {
namespace {

TEST(RandomTest, TheSameSeedDrawsTheSameNumbersAndAnotherSeedOthers) {
    Random a(42), b(42), c(43);
    std::vector<int> fromA, fromB, fromC;
    // The three generators take turns, so state shared between them would break the match of a and
    // b.
    for (int i = 0; i < 50; ++i) {
        fromA.push_back(a.range(0, 1000));
        fromB.push_back(b.range(0, 1000));
        fromC.push_back(c.range(0, 1000));
    }
    EXPECT_EQ(fromA, fromB);
    EXPECT_NE(fromA, fromC);
    EXPECT_EQ(a.draws(), 50u);
    a.reseed(42);
    EXPECT_EQ(a.range(0, 1000), fromA[0]);
}

TEST(RandomTest, IntegerDrawsReachEveryValueFromATo_BMinusOne) {
    struct Case {
        int a, b;
        std::set<int> expected;
    };
    // The last two rows are an empty and a reversed range: both give the first bound.
    const Case cases[] = {{0, 3, {0, 1, 2}}, {-2, 1, {-2, -1, 0}}, {5, 6, {5}}, {4, 4, {4}}, {7, 3, {7}}};
    Random r(7);
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 400; ++i)
            seen.insert(r.range(c.a, c.b));
        EXPECT_EQ(seen, c.expected) << c.a << ".." << c.b;
    }
}

TEST(RandomTest, RealDrawsStayWithinBothEnds) {
    Random r(9);
    // Both start outside the range, so the first draw replaces them.
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 5000; ++i) {
        float v = r.range(-1.5f, 2.5f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_GE(lo, -1.5f);
    EXPECT_LE(hi, 2.5f);
    EXPECT_LT(lo, -1.4f);
    EXPECT_GT(hi, 2.4f);
    EXPECT_EQ(r.range(3.0f, 3.0f), 3.0f);
}

}  // namespace
}  // namespace nl
