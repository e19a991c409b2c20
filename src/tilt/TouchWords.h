#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

class Engine;
class UIText;

// A text that tells the player to tilt says its touch words instead where a dragged thumb steers,
// and its own again when tilt steers once more (touch may take over a moment after the first tap).
class TouchWords : public Behaviour {
public:
    Ref<UIText> Text;  // empty: the object's own text
    std::string touchText;

    static void describe(Describe<TouchWords>& d);

    void onFirstFrame() override;
    void onFrame() override;

    // The words of a line that tells the player how to steer: `touch` where touch steers (and
    // there are such words), else `tilt`. For captions that code writes.
    static const std::string& For(Engine& engine, const std::string& tilt,
                                  const std::string& touch);

private:
    UIText* Target();

    std::string tiltText_;
};

}  // namespace nl
