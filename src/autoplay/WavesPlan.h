#pragma once
#include "autoplay/ScenePlan.h"
#include "platform/core/Vec2.h"

namespace nl {

class SceneObject;

// The pressure waves: into the shield first, then the gallery piece, then after the books, the one
// closest to the dreamer first once it attacks, else the nearest, meeting a circling book where it
// will be.
class WavesPlan : public ScenePlan {
public:
    void frame(PilotHand& hand) override;
    // One frame of the hunt for the books; false (and flat) when no book is out.
    static bool huntBooks(PilotHand& hand);

private:
    static constexpr float kCruise = 9.0f;
    static SceneObject* nextBook(Vec2 here);
    static Vec2 meetingPoint(SceneObject& book, Vec2 here);
};

}  // namespace nl
