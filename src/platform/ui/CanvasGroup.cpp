/*
 * Registers the group's three switches as content fields; UILayout's applyGroup combines them down
 * the tree.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/TypeRegistry.h"

namespace nl {

NL_COMPONENT(CanvasGroup);

void CanvasGroup::describe(Describe<CanvasGroup>& d) {
    NL_FIELDS(d, alpha, interactable, blocksRaycasts);
}

}  // namespace nl
