#include <algorithm>
#include <string>

#include "game/GameTest.h"
#include "platform/input/Input.h"
#include "platform/ui/UIFadeGroup.h"
#include "platform/ui/UISystem.h"

namespace nl::test {
namespace {

// The opening title card of a first start, as a player meets it: the menu's buttons do not show
// through it while it fades, cannot be pressed under it, and come in once it has gone.
class TitleCard : public GameTest {
protected:
    std::string contentDir() const override { return NL_CONTENT_DIR; }
    std::string firstScene() const override { return "MainMenu"; }

    float menuAlpha() const {
        UIFadeGroup* g = engine->find("Menu")->getComponent<UIFadeGroup>();
        return g ? g->alpha : 1;
    }
    bool cardShows() const {
        SceneObject* veil = engine->find("StartMenu/Veil");
        return veil && engine->find("StartMenu")->getComponent<UIFadeGroup>()->alpha > 0;
    }
    void tapPlay() {
        UIRect r;
        ASSERT_TRUE(engine->system<UISystem>()->screenRect(*engine->find("Menu/Play"), r));
        Input& input = *engine->system<Input>();
        input.beginTouch(3, r.center());
        frame();
        input.endTouch(3, r.center());
        frame();
    }
};

TEST_F(TitleCard, TheMenuComesInOnlyOnceTheTitleCardHasGone) {
    frame();  // the first frame drawn
    ASSERT_TRUE(cardShows());
    float shownUnderTheCard = 0;
    for (int i = 0; i < 120; ++i, frame())
        if (cardShows()) shownUnderTheCard = std::max(shownUnderTheCard, menuAlpha());
    ASSERT_NO_FATAL_FAILURE(tapPlay());
    frames(10);
    EXPECT_EQ(engine->sceneName(), "MainMenu") << "Play was pressed through the title card";
    for (int i = 0; i < 600 && cardShows(); ++i, frame())
        shownUnderTheCard = std::max(shownUnderTheCard, menuAlpha());
    EXPECT_EQ(shownUnderTheCard, 0) << "the buttons showed through the title card";
    ASSERT_FALSE(cardShows()) << "the title card goes";
    EXPECT_TRUE(runUntil([&] { return menuAlpha() == 1; }, 1)) << "and the menu comes in";
    ASSERT_NO_FATAL_FAILURE(tapPlay());
    EXPECT_TRUE(runUntil([&] { return engine->sceneName() != "MainMenu"; }, 1))
        << "Play works once the menu is in";
}

}  // namespace
}  // namespace nl::test
