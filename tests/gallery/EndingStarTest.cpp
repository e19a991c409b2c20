#include <string>

#include "core/CreditsList.h"
#include "core/SaveGameData.h"
#include "gallery/GalleryCollectibleTrigger.h"
#include "gallery/GalleryManager.h"
#include "gallery/PlayerCompleteWholeGame.h"
#include "gallery/TitleTouchedBehavior.h"
#include "game/WholeGame.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFadeGroup.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UIText.h"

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

// The words the ending shows now, and how many of its buttons say so.
std::vector<std::string> endingWordsShown(Engine& engine) {
    std::vector<std::string> out;
    for (UIText* t : engine.findComponents<UIText>())
        if (t->object().activeInScene()) out.push_back(t->text);
    return out;
}

TEST_F(EndingStar, TheStarMomentComesBeforeTheShadeAndThePanelRollsTheCreditsWithOneWayHome) {
    intoTheEnding();
    for (const std::string& words : endingWordsShown(*engine))
        EXPECT_EQ(words.find("Thank you"), std::string::npos)
            << "thanked before the end: " << words;

    auto& end = the<PlayerCompleteWholeGame>("EndPoint");
    PilotHand pilot(*engine);
    ASSERT_TRUE(runUntil(
        [&] {
            pilot.steer(at("EndPoint"), 0.1f);
            return end.touched;
        },
        12));
    pilot.lieFlat();
    auto& fade = the<UIFadeGroup>("ThankyouCanvas");
    runUntil([] { return false; }, 1.5f);
    EXPECT_TRUE(Player::ins->PlayerAnimator->isInState("Star"));
    EXPECT_EQ(fade.alpha, 0) << "the dreamwalker becomes a star in the open, under no shade";
    EXPECT_FALSE(engine->find("ThankyouCanvas/Panel/Home")) << "no button that cannot be seen";
    runUntil([] { return false; }, 2);
    EXPECT_EQ(fade.alpha, 1) << "then the thanks";

    int homes = 0;
    for (UIButton* b : engine->findComponents<UIButton>())
        if (b->object().activeInScene()) ++homes;
    EXPECT_EQ(homes, 1) << "the panel's one way home";
    EXPECT_FALSE(engine->find("EndingCanvas/Home")) << "no second one behind the panel";

    // The credits: the game, then every library and font of this build with its licence.
    auto& roll = the<CreditsList>("ThankyouCanvas/Panel/Credits");
    const std::vector<std::string>& lines = roll.Shown();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Nightlight");
    for (const char* credit :
         {"SDL2, zlib License", "Box2D, MIT License", "OpenAL Soft, GNU LGPL 2 or later",
          "DejaVu fonts, Bitstream Vera Fonts License", "Mesa, MIT License"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), credit), lines.end()) << credit;
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("Emscripten"), std::string::npos) << "the browser's only";
    auto lineAt = [&](int i) {
        return engine->find("ThankyouCanvas/Panel/Credits/Line" + std::to_string(i))
            ->getComponent<UILayout>()
            ->offset.y;
    };
    float before = lineAt(0);
    runUntil([] { return false; }, 1);
    EXPECT_GT(lineAt(0), before) << "the list rolls up";
}

}  // namespace
}  // namespace nl::test
