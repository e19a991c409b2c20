#include "map/BedroomHint.h"

#include <vector>

#include "core/WindowToVignetteTrigger.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/UIText.h"
#include "tilt/TouchWords.h"

namespace nl {

NL_COMPONENT(BedroomHint);

void BedroomHint::describe(Describe<BedroomHint>& d) {
    NL_FIELDS(d, Text, lead, touchLead, openLead, DreamDoor, dreamText, Jar, jarText, Window,
              windowText, endingText);
}

void BedroomHint::onFrame() {
    if (UIText* text = Text.get()) text->text = Compose();
}

std::string BedroomHint::Compose() const {
    std::vector<const std::string*> ways;
    auto offered = [&](const Ref<SceneObject>& o, const std::string& text) {
        if (o && o->activeInScene() && !text.empty()) ways.push_back(&text);
    };
    offered(DreamDoor, dreamText);
    offered(Jar, jarText);
    offered(Window, WindowWords());
    std::string out =
        WindowOpen() && !openLead.empty() ? openLead : TouchWords::For(engine(), lead, touchLead);
    for (std::size_t i = 0; i < ways.size(); ++i) {
        out += i == 0 ? " " : (i + 1 == ways.size() ? " or " : ", ");
        out += *ways[i];
    }
    return out + ".";
}

bool BedroomHint::WindowOpen() const {
    return Window && Window->activeInScene();
}

const std::string& BedroomHint::WindowWords() const {
    auto* window = Window ? Window->getComponent<WindowToVignetteTrigger>() : nullptr;
    bool toTheEnding = window && window->LeadsToTheEnding() && !endingText.empty();
    return toTheEnding ? endingText : windowText;
}

}  // namespace nl
