#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// The end of the exam walls: the player who reaches the dreamer past every wall stops the world
// and brings up the win panel, whose button leads back to the menu.
class Exam_Goal : public Behaviour {
public:
    Ref<SceneObject> winPanel;

    static void describe(Describe<Exam_Goal>& d);

    void onFirstFrame() override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace nl
