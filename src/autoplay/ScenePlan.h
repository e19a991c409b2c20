#pragma once

namespace nl {

class PilotHand;

// What the pilot does in one kind of scene, frame by frame. A plan is made afresh whenever a scene
// (re)loads, so it may keep its progress in plain members.
class ScenePlan {
public:
    virtual ~ScenePlan() = default;
    virtual void frame(PilotHand& hand) = 0;

protected:
    int frames_ = 0;  // frames since the scene loaded, counted by the plan itself
};

}  // namespace nl
