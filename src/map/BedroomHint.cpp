/*
 * Rebuilds the caption every frame from what is active in the scene. The private Compose collects
 * the words and picks a pattern by their number; onFrame hands both to the text, while the public
 * Compose formats them into a string.
 */
#include "map/BedroomHint.h"

#include <vector>

#include "core/WindowToVignetteTrigger.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/MessageCatalogue.h"
#include "platform/ui/UIText.h"
#include "tilt/TouchWords.h"

namespace nl {

NL_COMPONENT(BedroomHint);

void BedroomHint::describe(Describe<BedroomHint>& d) {
    NL_FIELDS(d, Text, lead, touchLead, openLead, DreamDoor, dreamText, Jar, jarText, Window,
              windowText, endingText);
}

void BedroomHint::onFrame() {
    std::vector<std::string> words;
    const char* pattern = Compose(words);
    if (UIText* text = Text.get()) text->show(pattern, std::move(words));
}

std::string BedroomHint::Compose() const {
    std::vector<std::string> words;
    const char* pattern = Compose(words);
    return MessageCatalogue::format(pattern, words);
}

// The lead, then the ways on as a list: one pattern for each length, so that a translation may
// order and join them as its language does.
const char* BedroomHint::Compose(std::vector<std::string>& words) const {
    // The lead is always the first word, so the list is never empty. An open window without an
    // openLead falls back to the ordinary lead.
    words = {WindowOpen() && !openLead.empty() ? openLead
                                               : TouchWords::For(engine(), lead, touchLead)};
    // A way that is hidden or has no words is skipped and the later ones move up, leaving no gap
    // in the sentence.
    auto offered = [&](const Ref<SceneObject>& o, const std::string& text) {
        if (o && o->activeInScene() && !text.empty()) words.push_back(text);
    };
    offered(DreamDoor, dreamText);
    offered(Jar, jarText);
    offered(Window, WindowWords());
    static constexpr const char* patterns[] = {translatable("{0}."), translatable("{0} {1}."),
                                               translatable("{0} {1} or {2}."),
                                               translatable("{0} {1}, {2} or {3}.")};
    // One lead and up to three ways give indexes 0 to 3: with the dream and the jar offered there
    // are three words, hence "{0} {1} or {2}.". Another way would need another pattern.
    return patterns[words.size() - 1];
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
