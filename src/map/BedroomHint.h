#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

class UIText;

// The bedroom's hint once the dreamwalker is out. It names only the ways on that the room offers
// now: the child's dream (while the house is troubled), the jars of the dreams already played, the
// open window (once the house is completed).
class BedroomHint : public Behaviour {
public:
    Ref<UIText> Text;
    std::string lead = "Tilt to fly";
    Ref<SceneObject> DreamDoor;
    std::string dreamText;
    Ref<SceneObject> Jar;
    std::string jarText;
    Ref<SceneObject> Window;
    std::string windowText;

    static void describe(Describe<BedroomHint>& d);

    // The room changes at its first frame, after the hint's may have run.
    void onFrame() override;

    // "Tilt to fly into the child's dream or into a jar ...", from what is shown now.
    std::string Compose() const;
};

}  // namespace nl
