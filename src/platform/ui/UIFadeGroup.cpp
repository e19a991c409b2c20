/*
 * Describes the group's authored fields; the fading itself happens elsewhere.
 */
#include "platform/ui/UIFadeGroup.h"

#include "platform/core/TypeRegistry.h"

namespace nl {

NL_COMPONENT(UIFadeGroup);

void UIFadeGroup::describe(Describe<UIFadeGroup>& d) {
    NL_FIELDS(d, alpha, interactable, blocksTouches);
}

}  // namespace nl
