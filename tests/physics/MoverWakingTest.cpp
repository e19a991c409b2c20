#include <map>
#include <optional>
#include <string>
#include <vector>

#include "physics/PhysicsFixture.h"

namespace nl::test {
namespace {

// Crates asleep on a floor; scripts then put kinematic bodies, static bodies or bare colliders
// beside them. A crate wakes when a mover's bounds reach its own (Box2D's, a little fattened):
// "Twice" between two movers, "Once" beside one, "Outside" with a mover just out of reach, "Far"
// with none. Moved all in one frame, the movers must wake what they wake moved one a frame.
struct MoverKind {
    const char* name;
    std::optional<BodyType> type;  // none: a collider without a body
};
void PrintTo(const MoverKind& k, std::ostream* os) {
    *os << k.name;
}

class MoverWaking : public PhysicsTest, public ::testing::WithParamInterface<MoverKind> {
protected:
    struct Crowd {
        std::map<std::string, SceneObject*> crates;
        std::vector<std::pair<SceneObject*, Vec2>> movers;  // and where each is put
    };
    // A crate's bounds reach 0.61 from its centre, a mover's 0.51: 1.12 apart they still meet.
    Crowd crowd(float x) {
        Crowd c;
        box("Floor", {x + 3, 0}, {14, 1}, std::nullopt);
        for (auto [name, at] :
             {std::pair{"Twice", 0.0f}, {"Once", 2.3f}, {"Outside", 5.0f}, {"Far", 8.0f}})
            c.crates[name] = &box(name, {x + at, 1}, {1, 1}, BodyType::Dynamic);
        for (float at : {-1.05f, 1.05f, 2.3f + 1.05f, 5.0f + 1.15f})
            c.movers.emplace_back(&box("Mover", {x + at, 20}, {1, 1}, GetParam().type),
                                  Vec2{x + at, 1});
        return c;
    }
    static std::map<std::string, bool> asleep(const Crowd& c) {
        std::map<std::string, bool> out;
        for (auto& [name, crate] : c.crates)
            out[name] = crate->getComponent<Body>()->isSleeping();
        return out;
    }
};

TEST_P(MoverWaking, MovedTogetherTheyWakeWhatTheyWakeOneByOne) {
    Crowd together = crowd(0), oneByOne = crowd(100);
    steps(150);
    ASSERT_EQ(asleep(together),
              (std::map<std::string, bool>{
                  {"Twice", true}, {"Once", true}, {"Outside", true}, {"Far", true}}));
    ASSERT_EQ(asleep(oneByOne), asleep(together));
    for (auto& [mover, at] : together.movers)
        mover->transform().setPosition(Vec3(at));
    steps(1);
    for (auto& [mover, at] : oneByOne.movers) {
        mover->transform().setPosition(Vec3(at));
        steps(1);
    }
    std::map<std::string, bool> expected{
        {"Twice", false}, {"Once", false}, {"Outside", true}, {"Far", true}};
    EXPECT_EQ(asleep(oneByOne), expected);
    EXPECT_EQ(asleep(together), expected);
}

INSTANTIATE_TEST_SUITE_P(Physics, MoverWaking,
                         ::testing::Values(MoverKind{"kinematic", BodyType::Kinematic},
                                           MoverKind{"static", BodyType::Static},
                                           MoverKind{"bare_collider", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nl::test
