/*
 * Checks what references, clones and transforms promise to the code that holds them. References
 * must read empty once their target is gone, a clone must point at its own parts and not at the
 * original's, and reparenting must keep either the world pose or the local one. The tests build
 * small trees by hand or load a scene, and run a frame wherever destruction or a scene change has
 * to take effect.
 */
#include "core/CoreFixture.h"

namespace nl::test {
namespace {

// Takes references to a parent, its child and the child's component, the last through its own type
// and two base types, then destroys just the parent. All of them must read empty afterwards.
TEST_F(CoreTest, DestroyedTargetsReadEmptyThroughEveryRef) {
    SceneObject& parent = engine->createObject("Parent");
    SceneObject& child = engine->createObject("Child", &parent);
    auto& rec = recorder(child, "c");
    Ref<SceneObject> toParent = &parent, toChild = &child;
    Ref<HookRecorder> toRecorder = &rec;
    Ref<Behaviour> asBehaviour = toRecorder;
    Ref<Component> asComponent = &rec;

    engine->destroy(parent);
    // Until the end of the frame the objects still answer, as the rest of the frame may use them.
    EXPECT_TRUE(toChild);
    // The child is marked along with its parent as soon as destroy returns, so code can tell a
    // doomed object from a living one before the frame ends.
    EXPECT_TRUE(toChild->isDestroyed());
    frames(1);
    EXPECT_FALSE(toParent);
    EXPECT_FALSE(toChild);
    EXPECT_FALSE(toRecorder);
    EXPECT_FALSE(asBehaviour);
    EXPECT_FALSE(asComponent);
    EXPECT_EQ(toRecorder.get(), nullptr);
    EXPECT_TRUE(toChild == nullptr);

    // A new object that reuses the freed slot is not mistaken for the old one.
    SceneObject& fresh = engine->createObject("Fresh");
    // A plain pointer to the old object could now match the new one, so the old references are
    // asked again after the creation.
    EXPECT_FALSE(toParent);
    EXPECT_FALSE(toChild);
    EXPECT_TRUE(Ref<SceneObject>(&fresh));
}

TEST_F(CoreTest, RefsIntoUnloadedSceneReadEmptyAndComponentDestroyLeavesObject) {
    ASSERT_TRUE(engine->loadSceneNow("Hooks"));
    Ref<HookRecorder> a = engine->find("A")->getComponent<HookRecorder>();
    Ref<SceneObject> sleeper = a->partner;
    ASSERT_TRUE(sleeper);
    SceneObject& b = *engine->find("B");
    Ref<SceneObject> bRef = &b;
    Ref<HookRecorder> bRec = b.getComponent<HookRecorder>();
    // Passing the component removes it alone. B stays, so the plain reference b is still good
    // after the frame.
    engine->destroy(*bRec);
    frames(1);
    EXPECT_TRUE(bRef);
    EXPECT_FALSE(bRec);
    EXPECT_EQ(b.getComponent<HookRecorder>(), nullptr);

    engine->loadScene("Next");
    frames(1);
    // Leaving the scene empties references to its components and objects alike, including the one
    // to Sleeper, which was never switched on here.
    EXPECT_FALSE(a);
    EXPECT_FALSE(sleeper);
    EXPECT_FALSE(bRef);
}

TEST_F(CoreTest, CloneCopiesFieldsAndRemapsInnerReferences) {
    SceneObject& outsider = engine->createObject("Outsider");
    SceneObject& original = engine->createObject("Original");
    original.setTag("Thing");
    SceneObject& inner = engine->createObject("Inner", &original);
    inner.transform().setLocalPosition({0, 2, 0});
    auto& rec = recorder(original, "orig");
    rec.counter = 7;
    rec.partner = &inner;
    // One entry for each kind of target: inside the cloned tree, outside it, its root, and none.
    // The clone must redirect the first and third, keep the second and leave the last empty.
    rec.friends = {&inner, &outsider, &original, nullptr};
    auto& route = original.addComponent<RouteHolder>();
    // The same rule must hold for references inside records in a list, not just for direct fields.
    route.route = {{"a", {1, 1}, &inner}, {"b", {2, 2}, &outsider}};
    route.mood = Mood::Brave;
    route.tint = {0.5f, 0.25f, 1, 0.75f};

    SceneObject& copy = engine->clone(original, Vec3{10, 0, 0}, Quat::fromZ(90));
    // Original has one child, so the copy's first child is the copy of Inner.
    SceneObject* copyInner = &copy.transform().child(0)->object();
    auto* crec = copy.getComponent<HookRecorder>();
    auto* croute = copy.getComponent<RouteHolder>();
    ASSERT_NE(crec, nullptr);
    ASSERT_NE(croute, nullptr);

    EXPECT_EQ(copy.name(), "Original");
    EXPECT_EQ(copy.tag(), "Thing");
    EXPECT_EQ(crec->counter, 7);
    EXPECT_EQ(crec->partner.get(), copyInner);
    ASSERT_EQ(crec->friends.size(), 4u);
    EXPECT_EQ(crec->friends[0].get(), copyInner);
    EXPECT_EQ(crec->friends[1].get(), &outsider);  // outside the clone: kept
    EXPECT_EQ(crec->friends[2].get(), &copy);
    EXPECT_FALSE(crec->friends[3]);
    EXPECT_EQ(croute->route[0].marker.get(), copyInner);
    EXPECT_EQ(croute->route[1].marker.get(), &outsider);
    EXPECT_EQ(croute->route[1].at, (Vec2{2, 2}));
    EXPECT_EQ(croute->mood, Mood::Brave);
    EXPECT_EQ(croute->tint, (Color{0.5f, 0.25f, 1, 0.75f}));
    // Placed where asked, the child keeps its local offset, turned with its parent.
    EXPECT_NEAR(copy.transform().position().x, 10, 1e-5);
    EXPECT_NEAR(copy.transform().angle(), 90, 1e-4);
    // The child's offset (0, 2) turned by 90 degrees becomes (-2, 0). Added to the copy's position
    // (10, 0), this gives (8, 0).
    EXPECT_NEAR(copyInner->transform().position().x, 8, 1e-5);
    EXPECT_NEAR(copyInner->transform().position().y, 0, 1e-5);
    // The original is untouched.
    EXPECT_EQ(rec.partner.get(), &inner);
    // The original and the copy: a copied tag also counts in searches.
    EXPECT_EQ(engine->findAllWithTag("Thing").size(), 2u);
}

TEST_F(CoreTest, CloneOfTemplateUnderParentAndTemplateItselfStaysOutOfTheWorld) {
    SceneObject& holder = engine->createObject("Holder");
    holder.transform().setPosition({3, 3, 0});
    // With no position or rotation given, the clone sits at its place relative to the parent, here
    // on the holder at x = 3.
    SceneObject* orb = engine->cloneTemplate("orb", std::nullopt, std::nullopt, &holder);
    ASSERT_NE(orb, nullptr);
    EXPECT_EQ(orb->parentObject(), &holder);
    EXPECT_NEAR(orb->transform().position().x, 3, 1e-5);
    auto* rec = orb->getComponent<HookRecorder>();
    // The template's inner references must lead to the clone's own Glow and back to the clone. If
    // they still led into the template, the clone would drive objects that never run.
    EXPECT_EQ(rec->partner->name(), "Glow");
    EXPECT_TRUE(rec->partner->transform().isChildOf(orb->transform()));
    EXPECT_EQ(rec->friends[1].get(), orb);
    auto* glow = rec->partner->getComponent<HookRecorder>();
    EXPECT_EQ(glow->partner.get(), orb);

    SceneObject* tmpl = engine->templateObject("orb");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_TRUE(tmpl->isTemplate());
    EXPECT_FALSE(tmpl->activeInScene());
    // The template carries the tag too but is not part of the world, so the search finds just the
    // clone.
    EXPECT_EQ(engine->findAllWithTag("Orb").size(), 1u);
    frames(2);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "orb:create"),
              1);  // the clone's, not the template's
}

// The flag of setParent chooses what stays fixed: true keeps the world pose and works out new
// local values, false keeps the local values and lets the world pose change.
TEST_F(CoreTest, TransformReparentingKeepsOrResetsWorldPose) {
    SceneObject& a = engine->createObject("A");
    a.transform().setPosition({10, 0, 0});
    a.transform().setAngle(90);
    a.transform().setLocalScale({2, 2, 1});
    SceneObject& b = engine->createObject("B");
    b.transform().setPosition({10, 2, 0});

    b.transform().setParent(&a.transform(), true);
    EXPECT_NEAR(b.transform().position().x, 10, 1e-5);
    EXPECT_NEAR(b.transform().position().y, 2, 1e-5);
    EXPECT_NEAR(b.transform().localPosition().x, 1,
                1e-5);  // 2 up is 1 along the turned, doubled x axis
    // Under a parent scaled by 2 the world scale stays 1, so the local scale has to become a half.
    EXPECT_NEAR(b.transform().worldScale().x, 1, 1e-5);

    // The local position (1, 0) is kept and, without a parent, is now the world position.
    b.transform().setParent(nullptr, false);
    EXPECT_NEAR(b.transform().position().x, 1, 1e-5);
    b.transform().setParent(&a.transform(), false);
    // Back under A, (1, 0) is doubled to (2, 0), turned to (0, 2) and moved by (10, 0), which
    // gives (10, 2) again.
    EXPECT_NEAR(b.transform().position().y, 2, 1e-5);
    EXPECT_EQ(a.transform().find("B"), &b.transform());
    // No cycles.
    a.transform().setParent(&b.transform());
    // B is a child of A at this point, so the request would close a loop. It is refused and A
    // stays without a parent.
    EXPECT_EQ(a.transform().parent(), nullptr);
}

// An object's own flag and its state in the scene are separate things: switching a parent off
// hides the child from searches by name and tag but leaves the child's flag alone, so switching
// the parent on brings it back.
TEST_F(CoreTest, ActiveInSceneFollowsParentsAndSearchesSkipInactive) {
    SceneObject& p = engine->createObject("P");
    SceneObject& c = engine->createObject("C", &p);
    c.setTag("Enemy");
    EXPECT_EQ(engine->findWithTag("Enemy"), &c);
    p.setActive(false);
    EXPECT_TRUE(c.activeFlag());
    EXPECT_FALSE(c.activeInScene());
    EXPECT_EQ(engine->findWithTag("Enemy"), nullptr);
    EXPECT_TRUE(engine->findAllWithTag("Enemy").empty());
    EXPECT_EQ(engine->find("C"), nullptr);
    p.setActive(true);
    EXPECT_EQ(engine->find("P/C"), &c);
    // A new tag counts at once: the old one no longer finds the object, without waiting for a
    // frame.
    c.setTag("Friend");
    EXPECT_TRUE(engine->findAllWithTag("Enemy").empty());
    EXPECT_EQ(engine->findWithTag("Friend"), &c);
}

}  // namespace
}  // namespace nl::test
