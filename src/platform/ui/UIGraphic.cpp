#include "platform/ui/UIGraphic.h"

namespace nl {

void UIGraphic::describe(Describe<UIGraphic>& d) {
    d.field("color", &UIGraphic::color).field("raycastTarget", &UIGraphic::raycastTarget);
}

}  // namespace nl
