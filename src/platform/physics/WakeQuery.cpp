#include "platform/physics/WakeQuery.h"

#include <box2d/b2_body.h>
#include <box2d/b2_broad_phase.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>

namespace nl {

namespace {

// Box2D's tree reports a fixture when its fat bounds overlap the area asked about. Asked once
// about all the areas together, it reports more; each sleeping body among those is then checked
// against the areas one by one, sorted by their left edge.
class SleeperSearch {
public:
    SleeperSearch(const b2BroadPhase& broadPhase, const std::vector<b2AABB>& areas)
        : broadPhase_(broadPhase), areas_(areas) {}

    bool QueryCallback(int proxyId) {
        auto* proxy = static_cast<b2FixtureProxy*>(broadPhase_.GetUserData(proxyId));
        b2Body* body = proxy->fixture->GetBody();
        if (body->GetType() != b2_dynamicBody || body->IsAwake()) return true;
        const b2AABB& bounds = broadPhase_.GetFatAABB(proxyId);
        for (const b2AABB& area : areas_) {
            if (area.lowerBound.x > bounds.upperBound.x) break;
            if (b2TestOverlap(area, bounds)) {
                body->SetAwake(true);
                break;
            }
        }
        return true;
    }

private:
    const b2BroadPhase& broadPhase_;
    const std::vector<b2AABB>& areas_;
};

}  // namespace

void WakeQuery::add(const b2Body& body) {
    if (!body.IsEnabled()) return;
    for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext())
        areas_.push_back(f->GetAABB(0));
}

void WakeQuery::run(const b2World& world) {
    if (areas_.empty()) return;
    std::sort(areas_.begin(), areas_.end(),
              [](const b2AABB& a, const b2AABB& b) { return a.lowerBound.x < b.lowerBound.x; });
    b2AABB all = areas_.front();
    for (const b2AABB& area : areas_)
        all.Combine(area);
    const b2BroadPhase& broadPhase = world.GetContactManager().m_broadPhase;
    SleeperSearch search(broadPhase, areas_);
    broadPhase.Query(&search, all);
    areas_.clear();
}

}  // namespace nl
