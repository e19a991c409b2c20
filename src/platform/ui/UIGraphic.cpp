/*
 * Describes the shared fields; `tint` stays out, being set at run time.
 */
#include "platform/ui/UIGraphic.h"

namespace nl {

void UIGraphic::describe(Describe<UIGraphic>& d) {
    NL_FIELDS(d, color, takesTouches);
}

}  // namespace nl
