#include "map/BedroomHint.h"

#include <vector>

#include "platform/core/TypeRegistry.h"
#include "platform/ui/UIText.h"

namespace nl {

NL_COMPONENT(BedroomHint);

void BedroomHint::describe(Describe<BedroomHint>& d) {
    NL_FIELDS(d, Text, lead, DreamDoor, dreamText, Jar, jarText, Window, windowText);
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
    offered(Window, windowText);
    std::string out = lead;
    for (std::size_t i = 0; i < ways.size(); ++i) {
        out += i == 0 ? " " : (i + 1 == ways.size() ? " or " : ", ");
        out += *ways[i];
    }
    return out + ".";
}

}  // namespace nl
