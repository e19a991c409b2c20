#include <string>

#include "core/SaveGameData.h"
#include "gallery/GalleryCollectibleTrigger.h"
#include "gallery/GalleryManager.h"
#include "gallery/PlayerCompleteWholeGame.h"
#include "gallery/TitleTouchedBehavior.h"
#include "game/WholeGame.h"

namespace nl::test {
namespace {

// The ending as a player who has won both houses reaches it: through the finished good-and-bad
// house's window. The dreamwalker flies free there: the title in the sky gives up the last
// drawing in fireworks, and the empty star makes the dreamwalker a star and thanks the player.
class EndingStar : public WholeGame {
protected:
    void intoTheEnding() {
        ASSERT_NO_FATAL_FAILURE(writeFinishedProgress());
        newRun();
        ASSERT_NO_FATAL_FAILURE(startAndPlay(1));
        ASSERT_NO_FATAL_FAILURE(intoTheFinishedHouse());
        ASSERT_NO_FATAL_FAILURE(outOfTheWindow());
        ASSERT_TRUE(runUntil([&] { return inScene("EndingScene"); }, 3)) << "the window leads on";
        ASSERT_TRUE(runUntil(playerMayMove, 4)) << "the spawn lets the dreamwalker go";
    }
    int fireworks() const {
        int n = 0;
        for (SceneObject* o : engine->liveObjects())
            if (o->name() == "Firework" && o->activeInScene()) ++n;
        return n;
    }
    template <typename T>
    T& the(const std::string& path) const {
        return *engine->find(path)->getComponent<T>();
    }
};

TEST_F(EndingStar, TheTitleGivesTheLastDrawingAndTheEmptyStarMakesTheDreamwalkerAStar) {
    intoTheEnding();
    LogCapture log;
    ASSERT_TRUE(GameManager::ins->player) << "the ending's dreamwalker is the player";
    EXPECT_EQ(GameManager::ins->player.get(), Player::ins.get());
    SceneObject* thanks = engine->find("ThankyouCanvas");
    EXPECT_EQ(thanks, nullptr) << "no thanks before the end point";
    Ref<GalleryCollectibleTrigger> drawing = &the<GalleryCollectibleTrigger>("GalleryPiece_Stars");
    auto& title = the<TitleTouchedBehavior>("Title");
    auto& end = the<PlayerCompleteWholeGame>("EndPoint");

    // The title: fireworks once, it turns to gold, and its drawing opens and flies to the player.
    flyTo(at("Title"), 0.5f, 12);
    ASSERT_TRUE(title.touched);
    frame();
    EXPECT_EQ(fireworks(), 1);
    EXPECT_TRUE(the<Animator>("Title").isInState("Transforming"));
    ASSERT_TRUE(runUntil([&] { return !drawing || !drawing->object().activeFlag(); }, 6))
        << "the drawing flew to the player";
    EXPECT_TRUE(GalleryCollectible::find("GoodBad_Stars")->IsCollected());
    EXPECT_EQ(SaveGameData::LoadGalleryData().data, std::vector<std::string>{"GoodBad_Stars"})
        << "kept like a piece found in a dream";
    runUntil([] { return false; }, 1.5f);
    EXPECT_TRUE(the<Animator>("Title").isInState("Transformed"));
    flyTo(at("Title"), 0.3f, 2);
    EXPECT_EQ(fireworks(), 0) << "a later touch sets off nothing";

    // The empty star: the dreamwalker becomes a star, eases onto it, and is thanked.
    Vec2 point = at("EndPoint");
    flyTo(point, 0.3f, 12);
    ASSERT_TRUE(end.touched);
    ASSERT_TRUE(engine->find("ThankyouCanvas")) << "the thank-you screen";
    EXPECT_EQ(Player::ins->playerRb->type(), BodyType::Static) << "the player is held";
    frame();
    EXPECT_TRUE(Player::ins->PlayerAnimator->isInState("Star"));
    runUntil([] { return false; }, 3);
    EXPECT_NEAR(playerAt().x, point.x, 0.02f);
    EXPECT_NEAR(playerAt().y, point.y, 0.02f);
    EXPECT_EQ(Player::ins->transform().position().z, 0);
    PilotHand(*engine).steer(point + Vec2{5, 0}, 0);  // tilting now moves nothing
    runUntil([] { return false; }, 1);
    EXPECT_NEAR(playerAt().x, point.x, 0.02f);

    // The thanks lead home.
    click("ThankyouCanvas/Panel/Home");
    EXPECT_TRUE(SaveGameData::LoadEndingCreditsViewedData().viewed) << "the credits are seen";
    ASSERT_TRUE(runUntil([&] { return inScene("Vignette"); }, 2));
    EXPECT_EQ(log.count(LogLevel::Warning) + log.count(LogLevel::Error), 0) << log.text();
}

}  // namespace
}  // namespace nl::test
