#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "platform/core/Vec2.h"
#include "platform/ui/UIListener.h"

namespace nl {

// Hears the pointer on its element: `onPress` when a pointer goes down on it, `onRelease` when
// that pointer comes up again, wherever it is by then (a hold-to-act button). Code subscribes to
// `pressed` and `released`, which carry the pointer's screen position.
class UIPointerHandler : public Component {
public:
    std::vector<UIListener> onPress;
    std::vector<UIListener> onRelease;
    Event<Vec2> pressed;
    Event<Vec2> released;

    static void describe(Describe<UIPointerHandler>& d);
    void onDisable() override;

    bool held() const { return holders_ > 0; }
    void pointerDown(Vec2 screen);
    void pointerUp(Vec2 screen);

private:
    int holders_ = 0;
};

}  // namespace nl
