/*
 * Flies the chase along a list of waypoints built from the scene when the player is first free.
 * Each frame steers at the current waypoint and moves on once it is reached or passed; when the
 * list runs out, the pilot lies flat.
 */
#include "autoplay/ChasePlan.h"

#include <algorithm>
#include <optional>
#include <string>

#include "actors/Player.h"
#include "autoplay/GalleryPickup.h"
#include "autoplay/PilotHand.h"
#include "autoplay/ScenePlans.h"
#include "levels/goodbad/GoodBad_CandyJarLevelManager.h"
#include "platform/core/Engine.h"

namespace nl {

NL_SCENE_PLAN(ChasePlan, GoodBad_CandyJarLevelManager);

namespace {
constexpr float kGapY = 3.05f;  // a pillar's gap, above or below the middle
constexpr float kGapReach = 0.7f;
constexpr float kLineUp = 1.5f;  // before a gap, level with it
constexpr Vec2 kPastTheDreamcatcher{3, -0.6f};
}  // namespace

std::vector<Vec2> ChasePlan::gaps(Engine& engine) {
    std::vector<Vec2> out;
    // Pillars are numbered from 1 and the first missing number ends the search, so a break in the
    // numbering hides the pillars after it.
    for (int i = 1;; ++i) {
        SceneObject* p = engine.find("Pillars/Pillar" + std::to_string(i));
        if (!p) break;
        float y = p->transform().position().y;
        // The gap lies on the opposite side of the middle: a pillar at y 2 gives -3.05.
        out.push_back({p->transform().position().x, y > 0 ? -kGapY : kGapY});
    }
    if (SceneObject* goal = engine.find("Dreamcatcher"))
        out.push_back(goal->transform().position().xy() + kPastTheDreamcatcher);
    return out;
}

std::vector<ChasePlan::Waypoint> ChasePlan::way(Engine& engine) {
    std::vector<Waypoint> out;
    std::vector<Vec2> gapList = gaps(engine);
    Vec2 start = Player::ins ? Player::ins->transform().position().xy() : Vec2{};
    std::optional<Vec2> piece = GalleryPickup::left(engine, start);
    for (Vec2 gap : gapList) {
        // The piece goes in before the first gap to its right. With gaps at x 10 and 20 and the
        // piece at 14, the way runs 10, 14, 18.5, 20.
        if (piece && piece->x < gap.x) {
            out.push_back({*piece, true});
            out.push_back({{gap.x - kLineUp, gap.y}});
            piece.reset();
        }
        out.push_back({gap});
    }
    return out;
}

bool ChasePlan::passed(const Waypoint& w, Vec2 here) const {
    if (here.x > w.at.x + 0.5f) return true;
    // A piece that is no longer left to collect also counts as passed, so the pilot doesn't keep
    // chasing it.
    return w.piece && !GalleryPickup::left(*Engine::current(), here);
}

void ChasePlan::frame(PilotHand& hand) {
    Player* player = PilotHand::freePlayer();
    if (!player) return hand.lieFlat();
    Vec2 here = player->transform().position().xy();
    if (way_.empty()) {
        way_ = way(hand.engine());
        // Waypoints already behind the player are skipped, so the pilot doesn't turn back for
        // them.
        while (next_ < way_.size() && way_[next_].at.x < here.x)
            ++next_;
    }
    if (next_ >= way_.size()) return hand.lieFlat();
    const Waypoint& w = way_[next_];
    if (hand.steer(w.at, w.piece ? 0 : kGapReach) || passed(w, here)) ++next_;
}

}  // namespace nl
