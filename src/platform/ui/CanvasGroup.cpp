#include "platform/ui/CanvasGroup.h"

#include "platform/core/TypeRegistry.h"

namespace nl {

NL_COMPONENT(CanvasGroup);

void CanvasGroup::describe(Describe<CanvasGroup>& d) {
    d.field("alpha", &CanvasGroup::alpha)
        .field("interactable", &CanvasGroup::interactable)
        .field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}  // namespace nl
