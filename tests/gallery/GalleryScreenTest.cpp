/*
 * Exercises the paged picture screen in a small scene built in code, first alone and later
 * together with the object that carries it to the player. A test builds the screen, collects
 * pieces through the GalleryManager store, opens it with the static ShowGalleryCanvas, then clicks
 * buttons or turns pages. Slots take their pictures when a page is filled, so collecting must come
 * before opening or turning. Results are read from active flags, sprites, page text, fade alpha
 * and the player's body type. The screen instance and its onMenuExited list are static, so tests
 * that replace or destroy a screen also run a frame.
 */
#include "gallery/GalleryCanvas.h"
#include "gallery/GalleryFixture.h"
#include "gallery/GalleryTrigger.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFadeGroup.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "support/CaseName.h"

namespace nl::test {
namespace {

// A gallery screen built in code: characters of the given sizes (pieces "C<c>P<i>", pictures
// "<tag>_big"), `slots` picture slots, and the stage's store.
class Screen : public GalleryTest {
protected:
    GalleryCanvas& build(const std::vector<int>& sizes, int slots) {
        SceneObject& root = engine->createObject("Gallery");
        // The root stays inactive until every field is set. Activating it last and running one
        // frame lets the screen start with its buttons and characters already in place.
        root.setActive(false);
        GalleryCanvas& screen = root.addComponent<GalleryCanvas>();
        SceneObject& groupObject = engine->createObject("Group", &root);
        screen.group = &groupObject.addComponent<UIFadeGroup>();
        auto button = [&](const std::string& name) -> UIButton& {
            SceneObject& o = engine->createObject(name, &groupObject);
            o.addComponent<UIImage>();
            return o.addComponent<UIButton>();
        };
        for (int i = 0; i < slots; ++i)
            screen.imageButtons.push_back(&button("Slot" + std::to_string(i)));
        screen.homeButton = &button("Home");
        screen.backButton = &button("Back");
        screen.nextButton = &button("Next");
        screen.galleryCollectibleImage = &button("Full");
        screen.galleryCollectibleImage->object().setActive(false);
        screen.pageNumber = &engine->createObject("Page", &groupObject).addComponent<UIText>();
        screen.unknownSprite = "unknown";
        // Half a second for a full fade, which is why the fade tests expect an alpha near 0.5
        // after 0.25 seconds.
        screen.fadeTime = 0.5f;
        for (std::size_t c = 0; c < sizes.size(); ++c) {
            GalleryCollectibleCharacter character{"C" + std::to_string(c), {}};
            for (int i = 0; i < sizes[c]; ++i) {
                // Piece 7 of character 1 gets the tag "C1P7" and the picture "C1P7_big", so an
                // expected sprite tells which piece landed in a slot.
                std::string tag = "C" + std::to_string(c) + "P" + std::to_string(i);
                character.galleryCollectibles.push_back({tag, tag + "_big"});
            }
            screen.characters.push_back(character);
        }
        root.setActive(true);
        frames(1);
        return screen;
    }
    static bool shownSlot(GalleryCanvas& s, int i) {
        return s.imageButtons[static_cast<std::size_t>(i)]->object().activeFlag();
    }
    static std::string slotPicture(GalleryCanvas& s, int i) {
        return s.imageButtons[static_cast<std::size_t>(i)]->getComponent<UIImage>()->sprite;
    }
    // Which slots each page shows, one string of '#' and '.' a page, walking with next.
    static std::vector<std::string> pages(GalleryCanvas& s) {
        std::vector<std::string> out;
        // Opening resets the screen to its first page, so the walk starts there whatever page was
        // shown before.
        GalleryCanvas::ShowGalleryCanvas();
        for (int p = 0; p < s.pageCount; ++p) {
            std::string row;
            for (std::size_t i = 0; i < s.imageButtons.size(); ++i)
                row += shownSlot(s, static_cast<int>(i)) ? '#' : '.';
            out.push_back(row);
            // The last pass asks for a page past the end. That turn is ignored, and its row has
            // been recorded by then.
            s.NextPage();
        }
        return out;
    }
};

struct PageCase {
    const char* name;
    std::vector<int> sizes;
    int slots;
    std::vector<std::string> shown;  // a page a string
};
NL_CASE_PRINTS_ITS_NAME(PageCase)

class PageTable : public Screen, public ::testing::WithParamInterface<PageCase> {};

// The page count is compared before the screen is opened, so it has to be ready after the single
// frame that build runs.
TEST_P(PageTable, PagesAndSlots) {
    GalleryCanvas& s = build(GetParam().sizes, GetParam().slots);
    EXPECT_EQ(s.pageCount, static_cast<int>(GetParam().shown.size()));
    EXPECT_EQ(pages(s), GetParam().shown);
}

// Each character fills its own pages, its size divided by the slots and rounded up. Sizes 3 and 8
// in six slots give one page of 3, then 6 and 2. An empty character adds nothing, and an exactly
// full page is not followed by a blank one.
INSTANTIATE_TEST_SUITE_P(
    Gallery, PageTable,
    ::testing::Values(PageCase{"SevenInSixSlots", {7}, 6, {"######", "#....."}},
                      PageCase{"ThreeThenEight", {3, 8}, 6, {"###...", "######", "##...."}},
                      PageCase{"AnEmptyCharacterAddsNoPage", {4, 0, 2}, 4, {"####", "##.."}},
                      PageCase{"ExactlyFull", {6}, 6, {"######"}}));

TEST_F(Screen, TheSecondCharacterStartsOnItsOwnPage) {
    GalleryCanvas& s = build({3, 8}, 6);
    // With six slots, character 0 takes page 1 alone. C1P0 therefore opens page 2, and C1P7, the
    // eighth piece of its character, is in slot 1 of page 3 because 7 is 6 + 1.
    for (const char* tag : {"C0P1", "C1P0", "C1P7"})
        GalleryManager::Instance()->CollectCollectible({tag, ""});
    GalleryCanvas::ShowGalleryCanvas();
    EXPECT_EQ(slotPicture(s, 1), "C0P1_big");
    EXPECT_EQ(slotPicture(s, 0), "unknown");
    s.NextPage();
    EXPECT_EQ(slotPicture(s, 0), "C1P0_big");
    s.NextPage();
    EXPECT_EQ(slotPicture(s, 1), "C1P7_big");
    EXPECT_EQ(s.pageNumber->text, "page 3 of 3");
}

TEST_F(Screen, TurnButtonsShowOnlyWhereThereIsAPageToTurnTo) {
    GalleryCanvas& one = build({5}, 6);
    GalleryCanvas::ShowGalleryCanvas();
    EXPECT_FALSE(one.backButton->object().activeFlag());
    EXPECT_FALSE(one.nextButton->object().activeFlag());
    one.NextPage();
    one.PreviousPage();
    EXPECT_EQ(one.pageIndex, 0) << "turns past the ends are ignored";
    // ShowGalleryCanvas is static and takes no screen, so the first one is destroyed, and a frame
    // run, before another is built.
    engine->destroy(one.object());
    frames(1);

    GalleryCanvas& three = build({2, 2, 2}, 2);
    GalleryCanvas::ShowGalleryCanvas();
    std::vector<std::pair<bool, bool>> buttons;
    for (int i = 0; i < 3; ++i) {
        // Flags are recorded before the click, giving one pair for each of the pages 0, 1 and 2.
        // The third click comes on the last page, and the index must still end at 2.
        buttons.emplace_back(three.backButton->object().activeFlag(),
                             three.nextButton->object().activeFlag());
        three.nextButton->click();
    }
    EXPECT_EQ(buttons,
              (std::vector<std::pair<bool, bool>>{{false, true}, {true, true}, {true, false}}));
    EXPECT_EQ(three.pageIndex, 2);
    three.backButton->click();
    EXPECT_EQ(three.pageNumber->text, "page 2 of 3");
}

TEST_F(Screen, OpeningStartsAtPageOneAndFadesInPausingThePlayer) {
    gameManager();
    Player& p = livePlayer();
    GalleryCanvas& s = build({2, 2}, 2);
    EXPECT_FALSE(s.group->object().activeFlag()) << "hidden until opened";
    GalleryCanvas::ShowGalleryCanvas();
    s.NextPage();
    EXPECT_EQ(s.pageNumber->text, "page 2 of 2");
    s.homeButton->click();
    // The player is released as soon as home is clicked, with no time run for the fade.
    EXPECT_EQ(p.playerRb->type(), BodyType::Dynamic);
    seconds(1);
    EXPECT_FALSE(s.group->object().activeFlag()) << "gone once faded out";

    // The screen was closed on page 2, so index 0 here shows that opening resets the page.
    GalleryCanvas::ShowGalleryCanvas();
    EXPECT_EQ(s.pageIndex, 0);
    EXPECT_EQ(s.pageNumber->text, "page 1 of 2");
    EXPECT_EQ(p.playerRb->type(), BodyType::Static);
    EXPECT_TRUE(s.group->object().activeFlag());
    EXPECT_EQ(s.group->alpha, 0);
    seconds(0.25f);
    EXPECT_NEAR(s.group->alpha, 0.5f, 0.05f);
    // This makes 0.75 seconds since opening, longer than the fade, so alpha must have stopped at
    // exactly 1.
    seconds(0.5f);
    EXPECT_FLOAT_EQ(s.group->alpha, 1);
    s.homeButton->click();
    seconds(0.25f);
    EXPECT_NEAR(s.group->alpha, 0.5f, 0.05f);
    // Halfway through the fade-out the group must still be active, as it is hidden only at the
    // end.
    EXPECT_TRUE(s.group->object().activeFlag());
}

TEST_F(Screen, AnUncollectedPieceShowsTheUnknownPictureAndIgnoresTaps) {
    GalleryCanvas& s = build({2}, 2);
    GalleryManager::Instance()->CollectCollectible({"C0P0", ""});
    GalleryCanvas::ShowGalleryCanvas();
    EXPECT_EQ(slotPicture(s, 0), "C0P0_big");
    EXPECT_EQ(slotPicture(s, 1), "unknown");
    s.imageButtons[1]->click();
    EXPECT_FALSE(s.galleryCollectibleImage->object().activeFlag());
    s.imageButtons[0]->click();
    EXPECT_TRUE(s.galleryCollectibleImage->object().activeFlag());
    EXPECT_EQ(s.galleryCollectibleImage->getComponent<UIImage>()->sprite, "C0P0_big");
    s.galleryCollectibleImage->click();
    EXPECT_FALSE(s.galleryCollectibleImage->object().activeFlag());

    // Collecting while the screen is open leaves the filled slot alone. Closing and reopening
    // refills it, even with no time between for the fade-out to finish.
    GalleryManager::Instance()->CollectCollectible({"C0P1", ""});
    EXPECT_EQ(slotPicture(s, 1), "unknown") << "until the page is filled again";
    s.homeButton->click();
    GalleryCanvas::ShowGalleryCanvas();
    EXPECT_EQ(slotPicture(s, 1), "C0P1_big");
    s.imageButtons[1]->click();
    EXPECT_EQ(s.galleryCollectibleImage->getComponent<UIImage>()->sprite, "C0P1_big");
}

TEST_F(Screen, AFullSizePictureLeftOpenIsOpenNextTime) {
    GalleryCanvas& s = build({1}, 2);
    GalleryManager::Instance()->CollectCollectible({"C0P0", ""});
    GalleryCanvas::ShowGalleryCanvas();
    s.imageButtons[0]->click();
    s.homeButton->click();
    // Long enough for the fade-out to end, so the picture has to survive a complete close, not
    // just an interrupted one.
    seconds(1);
    GalleryCanvas::ShowGalleryCanvas();
    EXPECT_TRUE(s.galleryCollectibleImage->object().activeInScene());
}

TEST_F(Screen, ClosingFiresMenuExitedAndTheScreenDropsItsSubscribersWhenDestroyed) {
    GalleryCanvas& s = build({1}, 1);
    int exits = 0;
    // The handler holds a reference to the local counter while the list is static, so it must be
    // gone from the list before later tests fire the event.
    GalleryCanvas::onMenuExited.add([&] { ++exits; });
    GalleryCanvas::ShowGalleryCanvas();
    s.homeButton->click();
    EXPECT_EQ(exits, 1);
    engine->destroy(s.object());
    frames(1);
    EXPECT_EQ(GalleryCanvas::onMenuExited.size(), 0u);
    EXPECT_FALSE(GalleryCanvas::instance);
    GalleryCanvas::ShowGalleryCanvas();  // no screen: nothing happens
}

// The gallery object at (8, 4) with its trigger child, the stage's bear as the chosen first piece.
class GalleryObject : public Screen {
protected:
    void SetUp() override {
        Screen::SetUp();
        gameManager();
        collectSound();
        screen = &build({3}, 3);
        // Swapped in after build but before any opening, so slot 0 shows the bear once the store
        // has that piece.
        screen->characters[0].galleryCollectibles[0] = *GalleryCollectible::find("Piece_Bear");
        SceneObject& body = engine->createObject("GalleryObject");
        body.transform().setPosition({8, 4, 0});
        // The collider and trigger sit on a child, so they travel with the body when it glides.
        // objectAt reads the body's position, not the child's.
        SceneObject& child = engine->createObject("Trigger", &body);
        box = &child.addComponent<BoxCollider>();
        box->setSize({1, 1});
        box->setTrigger(true);
        trigger = &child.addComponent<GalleryTrigger>();
        trigger->bc = box;
        trigger->firstCollectible = pieceAt("Bear");
        // A glide lasts one second and stops short of the player by up to half a unit. After a
        // touch the trigger stays spent for two seconds.
        trigger->lerpTime = 1;
        trigger->lerpTargetDistance = 0.5f;
        trigger->enableTriggerDelay = 2;
        steps(1);
    }
    Vec2 objectAt() const { return engine->find("GalleryObject")->transform().position().xy(); }

    GalleryCanvas* screen = nullptr;
    BoxCollider* box = nullptr;
    GalleryTrigger* trigger = nullptr;
};

TEST_F(GalleryObject, AfterTheFirstPieceItGlidesToThePlayerOpensAndGlidesHome) {
    Player& p = livePlayer({0, 0});
    moveTo(p.object(), {3, 0});
    steps(2);
    pieceAt("Bear")->EnvelopeOpened();  // the envelope's last event
    frames(1);
    EXPECT_TRUE(trigger->lerpToPlayer);
    // With the collider off during the glide, arriving at the player cannot also count as the
    // player flying in.
    EXPECT_FALSE(box->enabled());
    EXPECT_EQ(p.playerRb->type(), BodyType::Static);
    seconds(0.5f);
    Vec2 halfway = objectAt();
    // Half of the one-second glide from (8, 4) towards the player at (3, 0) is (5.5, 2).
    EXPECT_NEAR(halfway.x, 5.5f, 0.1f);
    EXPECT_NEAR(halfway.y, 2, 0.1f);
    EXPECT_FALSE(screen->shown);
    seconds(0.5f);
    EXPECT_TRUE(screen->shown);
    EXPECT_FALSE(trigger->lerpToPlayer);
    EXPECT_LT(Vec2::distance(objectAt(), {3, 0}), 0.5f);
    EXPECT_EQ(slotPicture(*screen, 0), "bear") << "opens on the piece just collected";

    screen->homeButton->click();
    EXPECT_TRUE(trigger->lerpHome);
    // Slightly longer than the one-second glide, so frame rounding cannot leave it unfinished.
    seconds(1.05f);
    EXPECT_FALSE(trigger->lerpHome);
    EXPECT_NEAR(objectAt().x, 8, 1e-3f);
    EXPECT_NEAR(objectAt().y, 4, 1e-3f);
    EXPECT_TRUE(box->enabled());
    EXPECT_EQ(p.playerRb->type(), BodyType::Dynamic);
    // The handler is needed for one closing only. Left in the list, it would run again the next
    // time the screen closes.
    EXPECT_EQ(GalleryCanvas::onMenuExited.size(), 0u) << "the glide's handler unsubscribed";
}

TEST_F(GalleryObject, FlyingIntoItOpensTheScreenAndItReArmsAfterTheDelay) {
    Player& p = livePlayer({0, 4});
    moveTo(p.object(), {8, 4});
    steps(2);
    EXPECT_TRUE(screen->shown);
    EXPECT_TRUE(trigger->doOnce);
    screen->homeButton->click();
    EXPECT_FALSE(screen->shown);
    // Leaving and coming back makes a new contact, so only the running delay can keep the screen
    // shut.
    moveTo(p.object(), {0, 4});
    steps(2);
    moveTo(p.object(), {8, 4});
    steps(2);
    EXPECT_FALSE(screen->shown) << "ignored within the delay";
    moveTo(p.object(), {0, 4});
    // The player waits outside while the two-second delay runs out, so the opening below comes
    // from a fresh entry after re-arming.
    seconds(2.1f);
    EXPECT_FALSE(trigger->doOnce);
    moveTo(p.object(), {8, 4});
    steps(2);
    EXPECT_TRUE(screen->shown) << "re-armed";
}

}  // namespace
}  // namespace nl::test
