#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"

namespace nl {

class UIText;

// The one line that says why a level was lost and what to try instead. It shows from the loss on
// for a few seconds, counted again from the reload when the loss starts the level over, and goes
// when any other scene opens: a player who leaves has read it already.
class LossNote : public Behaviour {
public:
    Ref<SceneObject> Panel;
    Ref<UIText> Line;
    float seconds = 4;  // how long it stays once the level has started again

    static void describe(Describe<LossNote>& d);

    void onCreate() override;
    void onFrame() override;
    void onDestroy() override;

    void Say(const std::string& line);
    // The line on screen now; empty while none is.
    std::string Shown() const;

private:
    void SceneLoaded(const std::string& name);
    void Hide();

    std::string scene_;  // where the loss happened
    double until_ = -1;  // real time the line goes; below zero: not until the level restarts
    Event<const std::string&, int>::Token sceneLoadedToken_ = 0;
};

}  // namespace nl
