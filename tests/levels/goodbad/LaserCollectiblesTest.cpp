/*
 * Checks a touched piece of the laser level from contact to disappearance: the point, sound and
 * vibration come with the touch, then the piece flies to the player and goes inactive. The fixture
 * builds a manager and two pieces in code, and the tests call the piece's collision handler
 * themselves. Points come from a static list that outlasts a test, so the fixture empties it both
 * before and after.
 */
#include "game/GameTest.h"
#include "levels/goodbad/GoodBad_Collectibles.h"
#include "levels/goodbad/GoodBad_LaserEyeLevelManager.h"
#include "platform/physics/Collision.h"
#include "platform/render/SpriteRenderer.h"

namespace nl::test {
namespace {

// A laser level's manager with one piece under its collectibles' parent and one outside it.
class LaserPieces : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        GoodBad_LaserEyeLevelManager::collected.clear();
        gameManager();
        soundTable();
        SceneObject& m = engine->createObject("GoodBadLevelManager1");
        parent = &engine->createObject("Pieces");
        manager = &m.addComponent<GoodBad_LaserEyeLevelManager>();
        // This link separates the two pieces: the one under the parent scores, the stray one flies
        // but adds nothing.
        manager->collectiblesParent = parent;
        inside = &piece("Sock", {3, 0}, parent);
        outside = &piece("Stray", {0, 3}, nullptr);
    }
    void TearDown() override {
        GameTest::TearDown();
        GoodBad_LaserEyeLevelManager::collected.clear();
    }
    GoodBad_Collectibles& piece(const char* name, Vec2 at, SceneObject* under) {
        SceneObject& o = engine->createObject(name, under);
        o.transform().setPosition(Vec3(at));
        o.addComponent<SpriteRenderer>().sprite = "lvl_laser_piece1";
        o.addComponent<CircleCollider>().setRadius(0.3f);
        auto& c = o.addComponent<GoodBad_Collectibles>();
        c.lerpSpeed = 4;
        c.arcMult = 0.5f;
        return c;
    }
    // Touches the piece as the player's collider would.
    void touch(GoodBad_Collectibles& c) {
        // Player::ins is dereferenced here, so a test has to call livePlayer before its first
        // touch.
        Collision contact;
        contact.otherObject = &Player::ins->object();
        c.onCollisionEnter(contact);
    }
    SceneObject* parent = nullptr;
    GoodBad_LaserEyeLevelManager* manager = nullptr;
    GoodBad_Collectibles* inside = nullptr;
    GoodBad_Collectibles* outside = nullptr;
};

// (The whole-level test has the player run into the pieces; here the touch is handed over.)
TEST_F(LaserPieces, ATouchedPieceCountsAtOnceAndFliesToThePlayerOnAnArc) {
    Player& p = livePlayer({0, 0});
    // Drops earlier requests, so that played() holds just what the touch causes.
    recorder->clearRequests();
    int buzz = vibrations();
    touch(*inside);
    EXPECT_EQ(GoodBad_LaserEyeLevelManager::Points(), 1) << "before the flight";
    EXPECT_EQ(played(), (std::vector<std::string>{"undies"}));
    EXPECT_EQ(vibrations(), buzz + 1);
    Vec3 start = inside->lerpStart;
    Vec3 arc = inside->arcOffset;
    float d = (p.transform().position() - start).length();
    // With the player at the origin and the piece at (3, 0), d is 3 and the bulge 1.5 long. The
    // zero dot product below puts it at right angles to the flight.
    EXPECT_NEAR(arc.length(), 0.5f * d, 1e-3f) << "a sideways bulge of arcMult times the flight";
    EXPECT_NEAR(Vec3::dot(arc, p.transform().position() - start), 0, 1e-3f);
    seconds(inside->lerpTime / 2);
    EXPECT_NEAR(inside->GetParabolicT(), 1, 0.02f) << "the widest at half time";
    EXPECT_LT(inside->transform().localScale().x, 0.6f);
    // The extra 0.05 s carries the flight past its end, however the halves round to whole steps.
    seconds(inside->lerpTime / 2 + 0.05f);
    EXPECT_FALSE(inside->object().activeFlag()) << "collected on arrival";
}

TEST_F(LaserPieces, ASecondTouchInFlightRestartsItButCountsNothingMore) {
    livePlayer({0, 0});
    recorder->clearRequests();
    touch(*inside);
    // A few steps move the piece off its starting place, so that a new lerpStart can be told from
    // the first one.
    steps(3);
    float flown = inside->lerpTimer;
    ASSERT_GT(flown, 0);
    Vec3 here = inside->transform().position();
    touch(*inside);
    EXPECT_EQ(GoodBad_LaserEyeLevelManager::Points(), 1);
    EXPECT_EQ(played(), (std::vector<std::string>{"undies", "undies"}));
    EXPECT_EQ(inside->lerpTimer, flown) << "the time already flown is kept";
    EXPECT_EQ(inside->lerpStart, here) << "from where it is";
}

TEST_F(LaserPieces, APieceOutsideTheParentFliesAndGoesButAddsNoPoint) {
    livePlayer({0, 0});
    touch(*outside);
    seconds(outside->lerpTime + 0.1f);
    EXPECT_FALSE(outside->object().activeFlag());
    EXPECT_EQ(GoodBad_LaserEyeLevelManager::Points(), 0);
}

}  // namespace
}  // namespace nl::test
