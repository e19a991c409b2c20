/*
 * Plays the two touch reactions at the game's end on objects built in code: the end point, which
 * holds the player and draws it in while showing the thanks, and the title, which sets off a
 * firework and transforms two animators. Physics steps deliver the touches, while frames advance
 * the animator and the glide, so the tests run steps after a move and frames before looking at
 * motion.
 */
#include <cmath>

#include "gallery/GalleryFixture.h"
#include "gallery/PlayerCompleteWholeGame.h"
#include "gallery/TitleTouchedBehavior.h"

namespace nl::test {
namespace {

class EndPoint : public GalleryTest {
protected:
    void SetUp() override {
        GalleryTest::SetUp();
        gameManager();
        steps(1);
    }
};

TEST_F(EndPoint, ThePlayerBecomesAStarEasesOntoThePointAndIsThanked) {
    SceneObject& canvas = engine->createObject("ThankyouCanvas");
    canvas.setActive(false);
    SceneObject& point = triggerAt("EndPoint", {4, 2});
    auto& end = point.addComponent<PlayerCompleteWholeGame>();
    end.ThankyouCanvas = &canvas;
    Player& p = livePlayer({0, 0});
    moveTo(p.object(), {3.7f, 2});
    steps(2);
    EXPECT_TRUE(canvas.activeFlag());
    EXPECT_TRUE(end.touched);
    EXPECT_EQ(p.playerRb->type(), BodyType::Static);
    // The touch has already made the body static in the physics steps, but the animator needs a
    // frame to reach its new state.
    frames(1);
    EXPECT_TRUE(p.PlayerAnimator->isInState("Star"));
    // Measured after the first frame, so the glide's opening frame is already out of the sum.
    // Sixty more leave (59/60)^60, about 0.365, of this gap.
    float gap = 4 - p.transform().position().x;
    frames(60);  // each frame closes a sixtieth of what is left
    EXPECT_NEAR(4 - p.transform().position().x, gap * std::pow(59.0f / 60, 60), 2e-3f);
    frames(300);
    EXPECT_NEAR(p.transform().position().x, 4, 1e-2f);
    EXPECT_NEAR(p.transform().position().y, 2, 1e-3f);

    engine->time().setTimeScale(0);
    // Put a full unit off the point on both axes, so even one frame of gliding would change x from
    // exactly 3.
    moveTo(p.object(), {3, 1});
    frames(10);
    EXPECT_EQ(p.transform().position().x, 3) << "a time scale of 0 holds the glide";
}

TEST_F(EndPoint, AnythingElseShowsTheThanksButIsNoStar) {
    SceneObject& canvas = engine->createObject("ThankyouCanvas");
    canvas.setActive(false);
    SceneObject& point = triggerAt("EndPoint", {4, 2});
    auto& end = point.addComponent<PlayerCompleteWholeGame>();
    end.ThankyouCanvas = &canvas;
    SceneObject& box = triggerAt("Box", {0, 0});
    // Without gravity the box stays where it is put, so the touch comes from the move alone.
    box.addComponent<Body>().setGravityScale(0);
    steps(1);
    moveTo(box, {4, 2});
    steps(2);
    EXPECT_TRUE(canvas.activeFlag());
    EXPECT_FALSE(end.touched);
    EXPECT_FALSE(end.lerping);
}

TEST_F(EndPoint, TheTitleBurstsOnceAndTransformsItselfAndItsPiece) {
    SceneObject& firework = engine->createObject("Firework");
    firework.setActive(false);
    SceneObject& fxPos = engine->createObject("FXPos");
    // A different x from the title's 4, so the check for 5 below proves that the burst appears at
    // FXPos and not at the title.
    fxPos.transform().setPosition({5, 3, 0});
    SceneObject& title = triggerAt("Title", {4, 2});
    title.addComponent<Animator>().setGraph("Walker");
    auto& behaviour = title.addComponent<TitleTouchedBehavior>();
    SceneObject& piece = engine->createObject("TitlePiece");
    piece.addComponent<Animator>().setGraph("Walker");
    behaviour.Firework = &firework;
    behaviour.FXPos = &fxPos;
    behaviour.GalleryPiece = &piece;
    Player& p = livePlayer({0, 0});
    // Leaving the title and coming back makes two separate touches; staying on it would test only
    // one.
    for (int i = 0; i < 2; ++i) {
        moveTo(p.object(), {4, 2});
        steps(2);
        moveTo(p.object(), {0, 0});
        steps(2);
    }
    std::vector<SceneObject*> fireworks;
    // The burst is a new object whose name begins like its template's, so the search goes by
    // prefix and leaves the template itself out.
    for (SceneObject* o : engine->liveObjects())
        if (o->name().rfind("Firework", 0) == 0 && o != &firework) fireworks.push_back(o);
    ASSERT_EQ(fireworks.size(), 1u) << "one burst for two touches";
    EXPECT_EQ(fireworks[0]->transform().position().x, 5);
    EXPECT_TRUE(title.getComponent<Animator>()->isInState("Transformed"));
    EXPECT_TRUE(piece.getComponent<Animator>()->isInState("Transformed"));
}

}  // namespace
}  // namespace nl::test
