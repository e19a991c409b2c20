#pragma once
#include <box2d/b2_collision.h>

#include <vector>

class b2Body;
class b2World;

namespace nl {

// The sleeping bodies that scripted moves of kinematic and static bodies wake. Each move notes
// the ground the body now covers; one query over all of it then wakes every sleeping dynamic body
// whose bounds reach into any of those areas, the bodies each move would have woken by a query of
// its own. Movers bunched together would otherwise each find all their neighbours again.
class WakeQuery {
public:
    // Notes the areas of the body's fixtures where they are now (nothing while it is disabled).
    void add(const b2Body& body);
    // Wakes what the noted areas reach, and forgets them.
    void run(const b2World& world);
    bool empty() const { return areas_.empty(); }

private:
    std::vector<b2AABB> areas_;
};

}  // namespace nl
