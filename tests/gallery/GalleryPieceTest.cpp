/*
 * Follows a gallery piece from its opening to its arrival at the player: it is recorded and saved
 * at once, flies in a bowed path while shrinking, then fires onCollected and switches itself off.
 * Touches come through physics steps and the flight through frames. The tests either move the
 * player onto a piece or call EnvelopeOpened directly, which starts the flight without waiting for
 * the animation.
 */
#include <cmath>

#include "core/SaveGameData.h"
#include "gallery/GalleryFixture.h"

namespace nl::test {
namespace {

// The pieces of the stage touched by a player built in code; their envelope's animation is
// stood in for by calling EnvelopeOpened, as its last event does.
class Piece : public GalleryTest {
protected:
    void SetUp() override {
        GalleryTest::SetUp();
        gameManager();
        collectSound();
        steps(1);
    }
    // Looks the piece up anew on each call and dereferences the result unchecked, so it has to be
    // findable. Tests that examine it after its flight hold a reference instead.
    GalleryCollectibleTrigger& bear() { return *pieceAt("Bear"); }
};

TEST_F(Piece, ATouchRecordsThePieceOnceAndOpensItOnce) {
    Player& p = livePlayer({0, 0});
    // Drops requests made during setup, so the count below covers only sounds from the touches.
    recorder->clearRequests();
    moveTo(p.object(), {3, 0});
    steps(2);
    EXPECT_TRUE(bear().isCollected);
    EXPECT_TRUE(piece("Piece_Bear").IsCollected());
    EXPECT_TRUE(std::filesystem::exists(galleryFile())) << "saved at the touch, before the flight";
    // Moving off and on again makes a second touch, which must add neither a sound nor a second
    // entry.
    moveTo(p.object(), {0, 0});
    steps(2);
    moveTo(p.object(), {3, 0});
    steps(2);
    std::vector<std::string> sounds = played();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "collect"), 1);
    EXPECT_EQ(GalleryManager::Instance()->dataWrapper.data, std::vector<std::string>{"Piece_Bear"});
}

TEST_F(Piece, SomethingElseThanThePlayerIsIgnored) {
    SceneObject& box = triggerAt("Box", {0, 0});
    box.setTag("Enemy");
    box.addComponent<Body>().setGravityScale(0);
    steps(1);
    moveTo(box, {3, 0});
    steps(2);
    EXPECT_FALSE(bear().isCollected);
}

TEST_F(Piece, TheFlightBowsOutHalfwayShrinksAndEndsOnThePlayer) {
    Player& p = livePlayer({3, -4});  // 4 units below the bear: a flight of one second
    GalleryCollectibleTrigger& b = bear();
    int fired = 0;
    b.onCollected.add([&] { ++fired; });
    b.EnvelopeOpened();
    EXPECT_FLOAT_EQ(b.lerpTime, 1.0f);
    // (0, -4) turned a quarter counter-clockwise is (4, 0), and half of that is the bow: (2, 0).
    EXPECT_NEAR(b.arcOffset.x, 2.0f, 1e-5f) << "d = (0, -4), a quarter turn counter-clockwise";
    EXPECT_NEAR(b.arcOffset.y, 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(b.GetParabolicT(), 0) << "no bow at the start";
    GameManager::ins->PausePlayer();  // hold the target still
    seconds(0.5f);
    EXPECT_NEAR(b.GetParabolicT(), 1, 1e-3f) << "full bow halfway";
    Vec3 half = b.transform().position();
    // The straight path from (3, 0) to (3, -4) is at (3, -2) halfway; the full bow of (2, 0) puts
    // the piece at (5, -2).
    EXPECT_NEAR(half.x, 3 + 2, 1e-2f);
    EXPECT_NEAR(half.y, -2, 1e-2f);
    EXPECT_NEAR(b.transform().localScale().x, 0.5f, 1e-2f);
    // Now at 0.99 of the one-second flight, just short of the end; the next 0.05 carries it past.
    seconds(0.49f);
    EXPECT_EQ(fired, 0);
    EXPECT_LT(b.GetParabolicT(), 0.05f) << "the bow closes on arrival";
    seconds(0.05f);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(b.object().activeFlag());
    EXPECT_FALSE(b.lerping);
    Vec3 end = b.transform().position();
    EXPECT_NEAR(end.x, p.transform().position().x, 1e-4f);
    EXPECT_NEAR(end.y, p.transform().position().y, 1e-4f);
}

TEST_F(Piece, OpeningOnThePlayerEndsTheFlightNextFrame) {
    livePlayer({3, 0});
    GalleryCollectibleTrigger& b = bear();
    int fired = 0;
    b.onCollected.add([&] { ++fired; });
    b.EnvelopeOpened();
    // No distance means no flight time, so progress taken as elapsed time over lerpTime would
    // divide by zero. The check for NaN below guards the position against that.
    EXPECT_EQ(b.lerpTime, 0);
    frames(1);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(b.object().activeFlag());
    EXPECT_FALSE(std::isnan(b.transform().position().x));
}

TEST_F(Piece, ATimeScaleOfZeroHoldsTheFlight) {
    livePlayer({3, -4});
    GalleryCollectibleTrigger& b = bear();
    b.EnvelopeOpened();
    // A quarter of the way in, so the piece is really moving when time stops.
    seconds(0.25f);
    Vec3 at = b.transform().position();
    engine->time().setTimeScale(0);
    frames(30);
    EXPECT_EQ(b.transform().position().x, at.x);
    EXPECT_EQ(b.transform().position().y, at.y);
    EXPECT_TRUE(b.lerping);
}

// The title's transformation opens its piece without a touch: the drawing still reaches the
// player, so it is kept, once, as a touched one is.
TEST_F(Piece, APieceOpenedWithoutATouchIsKeptAllTheSame) {
    // Away from the bear, so that the opening comes from the call and not from a touch.
    Player& p = livePlayer({0, -4});
    recorder->clearRequests();
    bear().EnvelopeOpened();
    EXPECT_TRUE(bear().isCollected);
    EXPECT_EQ(SaveGameData::LoadGalleryData().data, std::vector<std::string>{"Piece_Bear"});
    moveTo(p.object(), {3, 0});
    steps(2);
    EXPECT_TRUE(played().empty()) << "a touch in flight opens nothing again";
    // A second piece is added after the first in the saved list, and the first stays.
    pieceAt("Moon")->EnvelopeOpened();
    EXPECT_EQ(SaveGameData::LoadGalleryData().data,
              (std::vector<std::string>{"Piece_Bear", "Piece_Moon"}));
}

}  // namespace
}  // namespace nl::test
