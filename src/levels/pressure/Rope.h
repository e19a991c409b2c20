#pragma once
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

class Body;
class ConnectRopeEnd;

// Builds a string link by link: each link is pinned to the one before, the first to
// `startingLink`, and `weight` hangs from the last.
class Rope : public Behaviour {
public:
    Ref<SceneObject> linkTemplate;
    Ref<SceneObject> weight;
    Ref<Body> startingLink;
    std::int32_t links = 7;
    Ref<ConnectRopeEnd> playerConnectPoint;

    static void describe(Describe<Rope>& d);

    void onFirstFrame() override;

private:
    void GenerateRope();
};

}  // namespace nl
