/*
 * Shows a line for a limited real time. Say notes the scene and a deadline, a loaded scene renews
 * the deadline or hides the panel, and the frame check hides it when time is up.
 */
#include "core/LossNote.h"

#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/UIText.h"

namespace nl {

NL_COMPONENT(LossNote);

void LossNote::describe(Describe<LossNote>& d) {
    NL_FIELDS(d, Panel, Line, seconds);
}

void LossNote::onCreate() {
    sceneLoadedToken_ =
        engine().sceneLoaded.add([this](const std::string& name, int) { SceneLoaded(name); }, this);
    Hide();
}

void LossNote::onDestroy() {
    engine().sceneLoaded.remove(sceneLoadedToken_);
}

// With the default 4 seconds, a line said at 10 goes at 14, or at 16 if its scene loads again at
// 12.
void LossNote::Say(const std::string& line) {
    if (line.empty()) return;
    scene_ = engine().sceneName();
    until_ = engine().time().realTime() + seconds;
    if (UIText* text = Line.get()) text->text = line;
    if (SceneObject* panel = Panel.get()) panel->setActive(true);
}

void LossNote::SceneLoaded(const std::string& name) {
    if (name != scene_) return Hide();
    until_ = engine().time().realTime() + seconds;
}

void LossNote::onFrame() {
    if (until_ >= 0 && engine().time().realTime() >= until_) Hide();
}

void LossNote::Hide() {
    // Without a scene name, a reload after the line has gone cannot start the count again.
    scene_.clear();
    until_ = -1;
    if (SceneObject* panel = Panel.get()) panel->setActive(false);
}

std::string LossNote::Shown() const {
    SceneObject* panel = Panel.get();
    UIText* text = Line.get();
    return panel && panel->activeInScene() && text ? text->text : std::string();
}

}  // namespace nl
