#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/SpritePieces.h"
#include "support/CaseName.h"

namespace nl::test {
namespace {

// A sprite whose atlas picture is the part (0.1 .. 0.9) x (0.2 .. 0.8) of its whole picture, at
// texture coordinates (0.5 .. 0.7) x (0.1 .. 0.4), v from the top.
SpriteFrame cutSprite() {
    SpriteFrame f;
    f.u0 = 0.5f, f.u1 = 0.7f, f.v0 = 0.1f, f.v1 = 0.4f;
    f.drawnLow = {0.1f, 0.2f}, f.drawnHigh = {0.9f, 0.8f};
    return f;
}

struct PiecesCase {
    const char* name;
    bool opaqueMiddle;
    float screenPixels;
    float right;  // where a filled bar ends, of the 0 .. 100 the sprite takes
    int pieces;
    int opaquePieces;
    float drawnArea;  // of the 100 x 50 rectangle
};
NL_CASE_PRINTS_ITS_NAME(PiecesCase)

class SpritePiecesCut : public ::testing::TestWithParam<PiecesCase> {};

// Drawn over 0 .. 100 x 0 .. 50, the pieces cover the kept part once, with no gap and no overlap,
// and each maps its corners to the texture as the whole kept part does.
TEST_P(SpritePiecesCut, CoverTheKeptPartOnceAndSampleItWhereTheWholeQuadWould) {
    const PiecesCase& c = GetParam();
    SpriteFrame f = cutSprite();
    if (c.opaqueMiddle) f.opaqueLow = {0.3f, 0.3f}, f.opaqueHigh = {0.7f, 0.7f};
    SpritePiece out[SpritePieces::kMost];
    int n = SpritePieces::cut(f, 0, 0, 100, 50, 0, c.right, c.screenPixels, out);
    ASSERT_EQ(n, c.pieces);
    float area = 0;
    int opaque = 0;
    auto u = [](float x) { return 0.5f + 0.2f * (x / 100 - 0.1f) / 0.8f; };
    auto v = [](float y) { return 0.4f - 0.3f * (y / 50 - 0.2f) / 0.6f; };
    for (int i = 0; i < n; ++i) {
        const SpritePiece& p = out[i];
        area += (p.x1 - p.x0) * (p.y1 - p.y0);
        opaque += p.opaque;
        EXPECT_GE(p.x0, 10 - 1e-4f);
        EXPECT_LE(p.x1, std::min(90.0f, c.right) + 1e-4f);
        EXPECT_NEAR(p.u0, u(p.x0), 1e-5f);
        EXPECT_NEAR(p.u1, u(p.x1), 1e-5f);
        EXPECT_NEAR(p.v0, v(p.y0), 1e-5f);
        EXPECT_NEAR(p.v1, v(p.y1), 1e-5f);
        for (int j = 0; j < i; ++j) {  // no two overlap
            const SpritePiece& q = out[j];
            bool apart = p.x1 <= q.x0 + 1e-4f || q.x1 <= p.x0 + 1e-4f || p.y1 <= q.y0 + 1e-4f ||
                         q.y1 <= p.y0 + 1e-4f;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }
    EXPECT_NEAR(area, c.drawnArea, 0.01f);
    EXPECT_EQ(opaque, c.opaquePieces);
}

constexpr PiecesCase kPiecesCases[] = {
    {"OneQuadWithoutAnOpaqueMiddle", false, 1e6f, 100, 1, 0, 80 * 30},
    {"AnOpaqueMiddleLargeOnTheScreen", true, 1e6f, 100, 5, 1, 80 * 30},
    {"AnOpaqueMiddleTooSmallToDrawApart", true, 1000, 100, 1, 0, 80 * 30},
    {"AHalfFilledBarLosesTheRightEdge", true, 1e6f, 50, 4, 1, 40 * 30},
    {"ABarFilledShortOfTheKeptPart", false, 1e6f, 5, 0, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Cases, SpritePiecesCut, ::testing::ValuesIn(kPiecesCases),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace nl::test
