/*
 * Adds a content rule that walks an object tree and checks the listeners of its buttons and
 * pointer handlers. Each faulty listener is logged with its file, object path and list index, and
 * the number of them is summed up through the recursion as the result.
 */
#include "platform/ui/UIContentRules.h"

#include <vector>

#include "platform/core/ContentCheck.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIPointerHandler.h"

namespace nl {

namespace {
// The initializer registers the rule as a side effect at program start; the constant itself is not
// read.
[[maybe_unused]] const bool kRegistered = [] {
    ContentCheck::addRule(&UIContentRules::checkListeners);
    return true;
}();

int checkList(const std::string& file, const SceneObject& o, const std::string& field,
              const std::vector<UIListener>& listeners) {
    int problems = 0;
    for (std::size_t i = 0; i < listeners.size(); ++i)
        if (std::string p =
                listeners[i].problem().empty() ? listeners[i].ambiguity() : listeners[i].problem();
            !p.empty()) {
            Log::warning(file + ": " + o.path() + ": " + field + "[" + std::to_string(i) +
                         "]: " + p);
            ++problems;
        }
    return problems;
}

int visit(const std::string& file, SceneObject& o) {
    int problems = 0;
    for (auto* b : o.getComponents<UIButton>())
        problems += checkList(file, o, "UIButton.onClick", b->onClick);
    for (auto* h : o.getComponents<UIPointerHandler>()) {
        problems += checkList(file, o, "UIPointerHandler.onPress", h->onPress);
        problems += checkList(file, o, "UIPointerHandler.onRelease", h->onRelease);
    }
    for (Transform* c : o.transform().children())
        problems += visit(file, c->object());
    return problems;
}
}  // namespace

int UIContentRules::checkListeners(const std::string& file, SceneObject& root) {
    return visit(file, root);
}

}  // namespace nl
