#include <algorithm>
#include <fstream>
#include <limits>

#include "camera/PositionLimit.h"
#include "game/GameTest.h"
#include "map/BedroomUI.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "scenes/GameScenes.h"

namespace nl::test {
namespace {

// Whether a scene brings a player: an object made from the Player template, or a reference to
// the template that clones one later (the bedroom's star).
bool bringsAPlayer(const nlohmann::json& j) {
    if (j.is_object()) {
        if (auto t = j.find("template"); t != j.end() && *t == "Player") return true;
        for (const auto& [key, value] : j.items())
            if (bringsAPlayer(value)) return true;
    } else if (j.is_array()) {
        for (const auto& value : j)
            if (bringsAPlayer(value)) return true;
    }
    return false;
}

struct Direction {
    const char* name;
    float x, y;
};
constexpr Direction kDirections[] = {{"Up", 0, 1},         {"UpRight", 1, 1}, {"Right", 1, 0},
                                     {"DownRight", 1, -1}, {"Down", 0, -1},   {"DownLeft", -1, -1},
                                     {"Left", -1, 0},      {"UpLeft", -1, 1}};

struct WallCase {
    std::string scene;
    Direction direction;
};
void PrintTo(const WallCase& c, std::ostream* os) {
    *os << testNameOf(c.scene) << "_" << c.direction.name;
}

std::vector<WallCase> wallCases() {
    std::vector<WallCase> out;
    for (const std::string& scene : gameScenesOfTheBuildOrder()) {
        std::ifstream in(std::string(NL_CONTENT_DIR) + "/scenes/" + scene + ".json");
        if (!bringsAPlayer(nlohmann::json::parse(in, nullptr, false))) continue;
        for (const Direction& d : kDirections)
            out.push_back({scene, d});
    }
    return out;
}

// The rectangle the scene's walls enclose: the bounds of every solid collider that does not move.
// Where the player carries a PositionLimit, the rectangle inside both.
struct Box {
    float left = std::numeric_limits<float>::max(), bottom = left;
    float right = std::numeric_limits<float>::lowest(), top = right;
    bool contains(Vec2 p) const { return p.x > left && p.x < right && p.y > bottom && p.y < top; }
};

// An upright box around a box or circle collider, ignoring any turn (walls stand upright).
bool bounds(const Collider& c, Vec2& lo, Vec2& hi) {
    Vec3 scale = c.transform().worldScale();
    Vec2 centre =
        c.transform().position().xy() + Vec2{c.offset().x * scale.x, c.offset().y * scale.y};
    Vec2 half;
    if (auto* box = dynamic_cast<const BoxCollider*>(&c))
        half = {box->size().x * std::abs(scale.x) / 2, box->size().y * std::abs(scale.y) / 2};
    else if (auto* circle = dynamic_cast<const CircleCollider*>(&c))
        half = {circle->radius() * std::abs(scale.x), circle->radius() * std::abs(scale.x)};
    else
        return false;
    lo = centre - half;
    hi = centre + half;
    return true;
}

// The scenes whose player is held in, or stopped, by something other than fixed walls, and why.
struct OwnRule {
    const char* scene;
    const char* direction;  // nullptr: every direction
    const char* why;
    float travel;  // how far the tilt must carry the player at least
};
constexpr OwnRule kOwnRules[] = {
    {"P3_Balance", nullptr,
     "no walls: the player's PositionLimit holds it in until it is carried onto the dreamer's "
     "head, where the tilt turns the plank",
     1},
    {"3_CandyChase", "Left",
     "the girl follows at the player's heels, 2 units behind it at the start: tilted back, the "
     "player is stopped by her before the back wall",
     0.8f},
};

const OwnRule* ownRuleOf(const WallCase& c) {
    for (const OwnRule& r : kOwnRules)
        if (c.scene == r.scene && (!r.direction || std::string(r.direction) == c.direction.name))
            return &r;
    return nullptr;
}

// Full tilt held one way for 20 seconds: the player slides along the walls and never leaves.
class Walls : public GameTest, public ::testing::WithParamInterface<WallCase> {
protected:
    std::string contentDir() const override { return NL_CONTENT_DIR; }
    std::string firstScene() const override { return GetParam().scene; }

    Box wallBox() const {
        Box box;
        for (Collider* c : engine->findComponents<Collider>()) {
            Body* body = c->object().getComponent<Body>();
            if (c->isTrigger() || (body && body->type() != BodyType::Static)) continue;
            if (c->object().tag() == "Player") continue;
            Vec2 lo, hi;
            if (!bounds(*c, lo, hi)) continue;
            box.left = std::min(box.left, lo.x);
            box.bottom = std::min(box.bottom, lo.y);
            box.right = std::max(box.right, hi.x);
            box.top = std::max(box.top, hi.y);
        }
        // The limit sets the player on its edge, which counts as inside.
        if (auto* limit = Player::ins ? Player::ins->getComponent<PositionLimit>() : nullptr) {
            constexpr float kEdge = 1e-3f;
            if (box.left > box.right) {  // no walls: the limit alone
                box.left = box.bottom = std::numeric_limits<float>::lowest();
                box.right = box.top = std::numeric_limits<float>::max();
            }
            box.left = std::max(box.left, limit->xMin - kEdge);
            box.bottom = std::max(box.bottom, limit->yMin - kEdge);
            box.right = std::min(box.right, limit->xMax + kEdge);
            box.top = std::min(box.top, limit->yMax + kEdge);
        }
        return box;
    }
    // The player as a player gets one: the scene's own, or the bedroom's star tapped.
    void callThePlayer() {
        frames(2);
        if (!Player::ins)
            if (auto* bedroom = engine->findComponent<BedroomUI>())
                bedroom->OnClickFlickeringStar();
        frames(1);
        ASSERT_TRUE(Player::ins) << "no player came";
        for (int i = 0; i < 300 && !Player::ins->playerRb->simulated(); ++i)
            frames(1);
        ASSERT_TRUE(Player::ins->playerRb->simulated()) << "the spawn never let the world go";
    }
};

TEST_P(Walls, HoldThePlayerInAtFullTilt) {
    callThePlayer();
    const OwnRule* own = ownRuleOf(GetParam());
    ::testing::ScopedTrace trace(__FILE__, __LINE__,
                                 own ? std::string("its own rule: ") + own->why : "its walls");
    Box box = wallBox();
    ASSERT_LT(box.left, box.right) << "the scene has no walls";
    Direction d = GetParam().direction;
    Input* input = engine->system<Input>();
    Vec2 start = Player::ins->transform().position().xy();
    float furthest = 0;  // along the tilt
    for (int frame = 0; frame < 20 * 60; ++frame) {
        input->setAcceleration({d.x, d.y, 0});
        frames(1);
        ASSERT_TRUE(Player::ins) << "the player is gone after " << frame << " frames";
        Vec2 p = Player::ins->transform().position().xy();
        furthest = std::max(furthest, (p.x - start.x) * d.x + (p.y - start.y) * d.y);
        ASSERT_TRUE(box.contains(p))
            << "the player left the walls (" << box.left << " to " << box.right << ", "
            << box.bottom << " to " << box.top << ") at " << p.x << ", " << p.y << " after "
            << frame << " frames";
    }
    EXPECT_GT(furthest, own ? own->travel : 1) << "the tilt moved the player";
    EXPECT_EQ(engine->sceneName(), GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(GameScenes, Walls, ::testing::ValuesIn(wallCases()));

}  // namespace
}  // namespace nl::test
