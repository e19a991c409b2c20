/*
 * Wakes the child in the laser level after its bad dream has been removed, replaced by an empty
 * object or partly switched off, and checks that play resumes all the same. Each case's spoil
 * function alters the loaded LevelTransition before the pilot flies to the child. Once the child
 * follows, playerMayMove() has to turn false and then true again within 3 s.
 */
#include <functional>

#include "camera/FollowPlayer.h"
#include "camera/LevelTransition.h"
#include "levels/goodbad/FreshLaserPieces.h"
#include "levels/goodbad/GoodBadDreamFixture.h"
#include "platform/core/Behaviour.h"
#include "support/CaseName.h"

namespace nl::test {
namespace {

// The laser level as the bedroom's level select opens it, its bad dream spoilt one way or
// another before the player wakes the child.
struct SpoiltBadDream {
    const char* name;
    // Runs on the live scene after the introduction and before the child is woken, so it may
    // change or replace what the transition refers to.
    std::function<void(Engine&, LevelTransition&)> spoil;
};
NL_CASE_PRINTS_ITS_NAME(SpoiltBadDream)

// Something of the bad dream that goes out again as soon as the swap has shown it.
class GoesOutWhenShown : public Behaviour {
public:
    // Added to an inactive object, this waits for the object to be switched on and then switches
    // it off in its first frame.
    void onFirstFrame() override { object().setActive(false); }
};

class DreamTurnsBad : public GoodBadDreamTest,
                      public ::testing::WithParamInterface<SpoiltBadDream> {
protected:
    std::string firstScene() const override { return "1_SaveChild"; }

private:
    FreshLaserPieces pieces_;
};

TEST_P(DreamTurnsBad, TheWorldGoesOnOnceTheDreamHasTurned) {
    ASSERT_TRUE(runUntil(playerMayMove, 10)) << "the introduction ends";
    auto* change = engine->findComponent<LevelTransition>();
    ASSERT_NE(change, nullptr);
    GetParam().spoil(*engine, *change);
    FollowPlayer* child = engine->findComponent<FollowPlayer>();
    ASSERT_NE(child, nullptr);
    PilotHand pilot(*engine);
    ASSERT_TRUE(runUntil(
        [&] {
            // Steers for the child's current position each frame until the child follows.
            pilot.steer(child->transform().position().xy(), 0.1f);
            return child->follow;
        },
        10));
    pilot.lieFlat();
    // Checked before another frame passes, while the dream is still turning.
    EXPECT_FALSE(playerMayMove()) << "the world waits while the dream turns";
    EXPECT_TRUE(runUntil(playerMayMove, 3)) << "and goes on once it has";
}

INSTANTIATE_TEST_SUITE_P(
    Levels, DreamTurnsBad,
    ::testing::Values(SpoiltBadDream{"no_bad_dream",
                                     [](Engine&, LevelTransition& c) { c.BadDreamStuff = {}; }},
                      SpoiltBadDream{"an_empty_bad_dream",
                                     [](Engine& e, LevelTransition& c) {
                                         SceneObject& empty = e.createObject("EmptyBadDream");
                                         // Inactive, as a bad dream not yet shown, and without
                                         // children for the swap to show.
                                         empty.setActive(false);
                                         c.BadDreamStuff = &empty;
                                     }},
                      SpoiltBadDream{"its_last_object_switched_off",
                                     [](Engine&, LevelTransition& c) {
                                         Transform& bad = c.BadDreamStuff->transform();
                                         // The last child in order; this needs a bad dream with at
                                         // least one child.
                                         Transform* last = bad.child(bad.childCount() - 1);
                                         last->object().setActive(false);
                                         last->object().addComponent<GoesOutWhenShown>();
                                     }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nl::test
