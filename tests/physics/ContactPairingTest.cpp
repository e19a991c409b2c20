// Which pairs of colliders report to each other, for every pairing of trigger and solid collider
// on dynamic, kinematic and static bodies and on scenery (no body).
#include "physics/PhysicsFixture.h"

namespace nl::test {
namespace {

enum class Carrier { Dynamic, Kinematic, StaticBody, Scenery };

struct Side {
    Carrier carrier;
    bool trigger;
};

std::optional<BodyType> bodyTypeOf(Carrier c) {
    switch (c) {
        case Carrier::Dynamic:
            return BodyType::Dynamic;
        case Carrier::Kinematic:
            return BodyType::Kinematic;
        case Carrier::StaticBody:
            return BodyType::Static;
        default:
            return std::nullopt;
    }
}

const char* nameOf(Carrier c) {
    switch (c) {
        case Carrier::Dynamic:
            return "Dynamic";
        case Carrier::Kinematic:
            return "Kinematic";
        case Carrier::StaticBody:
            return "StaticBody";
        default:
            return "Scenery";
    }
}

void PrintTo(const Side& s, std::ostream* os) {
    *os << nameOf(s.carrier) << (s.trigger ? "Trigger" : "Solid");
}

bool isStatic(Carrier c) {
    return c == Carrier::StaticBody || c == Carrier::Scenery;
}

// What a player expects: a trigger notices anything but when both sides are static; solids
// collide when at least one of them is dynamic.
const char* expectedKind(Side a, Side b) {
    if (a.trigger || b.trigger)
        return isStatic(a.carrier) && isStatic(b.carrier) ? nullptr : "trigger";
    return a.carrier == Carrier::Dynamic || b.carrier == Carrier::Dynamic ? "collision" : nullptr;
}

using Pairing = std::tuple<Side, Side>;

std::vector<Side> allSides() {
    std::vector<Side> out;
    for (Carrier c : {Carrier::Dynamic, Carrier::Kinematic, Carrier::StaticBody, Carrier::Scenery})
        for (bool trigger : {false, true})
            out.push_back({c, trigger});
    return out;
}

class ContactPairing : public PhysicsTest, public ::testing::WithParamInterface<Pairing> {};

TEST_P(ContactPairing, ReportsWhatAPlayerExpects) {
    auto [a, b] = GetParam();
    physics->setGravity({0, 0});
    SceneObject& oa = box("A", {0, 0}, {1, 1}, bodyTypeOf(a.carrier), a.trigger);
    SceneObject& ob = box("B", {0.6f, 0.2f}, {1, 1}, bodyTypeOf(b.carrier), b.trigger);
    ContactProbe& pa = probe(oa);
    ContactProbe& pb = probe(ob);
    steps(3);

    const char* kind = expectedKind(a, b);
    if (!kind) {
        EXPECT_EQ(pa.total(), 0) << ::testing::PrintToString(pa.heard);
        EXPECT_EQ(pb.total(), 0) << ::testing::PrintToString(pb.heard);
        return;
    }
    std::string k = kind, other = k == "trigger" ? "collision" : "trigger";
    for (ContactProbe* p : {&pa, &pb}) {
        EXPECT_EQ(p->count("enter " + k), 1) << ::testing::PrintToString(p->heard);
        EXPECT_EQ(p->count("enter " + other) + p->count("stay " + other), 0);
        if (k == "trigger") {
            EXPECT_EQ(p->count("stay trigger"), 2);
        }
    }
    EXPECT_EQ(pa.heard.front(), "enter " + k + " B");
    EXPECT_EQ(pb.heard.front(), "enter " + k + " A");

    // Taken far apart (a teleport, whatever carries B), each side hears exactly one exit.
    ob.transform().setPosition({100, 0, 0});
    steps(3);
    for (ContactProbe* p : {&pa, &pb}) {
        EXPECT_EQ(p->count("exit " + k), 1) << ::testing::PrintToString(p->heard);
        EXPECT_EQ(p->heard.back(), "exit " + k + (p == &pa ? " B" : " A"));
    }
}

INSTANTIATE_TEST_SUITE_P(Physics, ContactPairing,
                         ::testing::Combine(::testing::ValuesIn(allSides()),
                                            ::testing::ValuesIn(allSides())));

}  // namespace
}  // namespace nl::test
