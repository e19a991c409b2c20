#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// The exam walls' manager does not register itself with the game manager; this does, at the
// first frame, so that the walls find it there.
class Exam_LevelManagerLink : public Behaviour {
public:
    Ref<SceneObject> levelManager;

    static void describe(Describe<Exam_LevelManagerLink>& d);

    void onFirstFrame() override;
};

}  // namespace nl
