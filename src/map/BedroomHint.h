#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "platform/ui/Translatable.h"

namespace nl {

class UIText;

// A caption of the bedroom. It names only the ways on that the room offers now: the child's dream
// (while the house is troubled), the jars of the dreams already played, the open window (once the
// house is completed), and where that window leads. A caption may also start otherwise while the
// window is open, so that even the first words of a finished house's room say so.
class BedroomHint : public Behaviour {
public:
    Ref<UIText> Text;
    std::string lead = translatable("Tilt to fly");
    std::string touchLead;  // the lead where touch steers; empty: the same lead
    std::string openLead;   // the lead while the window is open; empty: the same lead
    Ref<SceneObject> DreamDoor;
    std::string dreamText;
    Ref<SceneObject> Jar;
    std::string jarText;
    Ref<SceneObject> Window;
    std::string windowText;
    std::string endingText;  // the window's words while it leads to the ending

    static void describe(Describe<BedroomHint>& d);

    // The room changes at its first frame, after the hint's may have run.
    void onFrame() override;

    // "Tilt to fly into the child's dream or into a jar ...", from what is shown now.
    std::string Compose() const;

private:
    // The caption's pattern, and its words in `words`.
    const char* Compose(std::vector<std::string>& words) const;
    bool WindowOpen() const;
    const std::string& WindowWords() const;
};

}  // namespace nl
