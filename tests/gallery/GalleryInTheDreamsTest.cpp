#include "gallery/GalleryCollectibleTrigger.h"
#include "gallery/GalleryManager.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "support/CaseName.h"
#include "support/PlayTest.h"

namespace nl::test {
namespace {

struct HiddenPiece {
    const char* scene;
    const char* object;
    const char* tag;
};
NL_CASE_PRINTS_AS(HiddenPiece, scene)

// Every dream level hides one piece. A level opened on its own (as a developer opens it) has no
// gallery store, which lives on an object of the game's first scene: its piece still lies there,
// still opens and flies to the player, and says once that it cannot be kept.
class GalleryInTheDreams : public PlayTest, public ::testing::WithParamInterface<HiddenPiece> {
protected:
    std::string firstScene() const override { return GetParam().scene; }

    GalleryCollectibleTrigger* piece() const {
        SceneObject* o = engine->find(GetParam().object);
        return o ? o->getComponent<GalleryCollectibleTrigger>() : nullptr;
    }
};

TEST_P(GalleryInTheDreams, ThePieceLiesInTheOpenAndOpensForThePlayerWithoutAStore) {
    LogCapture log;
    frames(2);
    ASSERT_EQ(GalleryManager::Instance(), nullptr) << "a level brings no store of its own";
    GalleryCollectibleTrigger* p = piece();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->CollectibleTag(), GetParam().tag);
    EXPECT_TRUE(GalleryCollectible::find(GetParam().tag)) << "a piece of the gallery";
    EXPECT_TRUE(p->object().activeInScene());

    // Nothing solid on it, so that the player can reach it.
    Vec2 at = p->transform().position().xy();
    PhysicsWorld* world = engine->system<PhysicsWorld>();
    ASSERT_NE(world, nullptr);
    for (Vec2 d : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
        RaycastHit hit = world->raycast(at, d, 0.6f);
        EXPECT_FALSE(hit.collider) << "something solid within reach of the piece, toward " << d.x
                                   << ", " << d.y << ": " << hit.collider->object().path();
    }

    ASSERT_TRUE(runUntil([] { return Player::ins && Player::ins->playerRb->simulated(); }, 12))
        << "the level lets the player go";
    EXPECT_FALSE(p->isCollected) << "off the player's way at the start";
    log.clear();
    Player::ins->playerRb->setPosition(at);
    Player::ins->transform().setPosition(Vec3(at));
    ASSERT_TRUE(runUntil([&] { return p->isCollected; }, 1)) << "the touch";
    ASSERT_TRUE(runUntil([&] { return !p->object().activeFlag(); }, 4)) << "opened and flown";
    EXPECT_EQ(log.count("is not kept"), 1) << log.text();
    EXPECT_EQ(log.count(LogLevel::Error), 0) << log.text();
}

INSTANTIATE_TEST_SUITE_P(
    Levels, GalleryInTheDreams,
    ::testing::Values(HiddenPiece{"1_SaveChild", "GalleryPiece_Teddy", "GoodBad_Teddy"},
                      HiddenPiece{"2_HandsCave", "GalleryPiece_Hands", "GoodBad_Hands"},
                      HiddenPiece{"3_CandyChase", "GalleryPiece_Candy", "GoodBad_Candy"},
                      HiddenPiece{"P1_PressureWaves", "GalleryPiece_Sun", "Pressure_Sun"},
                      HiddenPiece{"P2_Underwater", "GalleryPiece_Fish", "Pressure_Fish"},
                      HiddenPiece{"P3_Balance", "GalleryPiece_Boxes", "Pressure_Boxes"}));

}  // namespace
}  // namespace nl::test
