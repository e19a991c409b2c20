#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "platform/core/Vec3.h"

namespace nl {

// A designer's brush: while the primary mouse button (or a finger) is held, exam papers are
// painted into the running scene under it, each at least `Spacing` from the one before, as
// children of the object named "PrototypedLevel".
class LevelDesignPrototyper : public Behaviour {
public:
    Ref<SceneObject> paperTemplate;
    float Spacing = 0.1f;
    bool rotateRandomly = true;
    float brushSize = 1;
    Ref<SceneObject> parent;
    Ref<SceneObject> newestObj;
    Vec3 objectPos;

    static void describe(Describe<LevelDesignPrototyper>& d);

    void onFirstFrame() override;
    void onFrame() override;

private:
    bool isFarEnough();
    void CreateExamPapers();

    bool painted_ = false;  // the newest paper may be gone since; the first is always placed
};

}  // namespace nl
