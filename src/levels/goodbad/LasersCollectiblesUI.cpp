/*
 * Builds the icon row once, on the first frame, from the collectibles that are in use. Each icon
 * is a clone of the template that takes its piece's sprite and listens for its onCollected event,
 * so no later polling is needed. The row is positioned only after all icons exist, because its
 * width depends on their number.
 */
#include "levels/goodbad/LasersCollectiblesUI.h"

#include "levels/goodbad/GoodBad_Collectibles.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILayout.h"

namespace nl {

NL_COMPONENT(LasersCollectiblesUI);

void LasersCollectiblesUI::describe(Describe<LasersCollectiblesUI>& d) {
    NL_FIELDS(d, collectiblesParent, iconsParent, iconTemplate, iconSpacing);
}

void LasersCollectiblesUI::onFirstFrame() {
    icons.clear();
    SceneObject* parent = collectiblesParent.get();
    SceneObject* layout = iconsParent.get();
    SceneObject* model = iconTemplate.get();
    // All three references are needed; if one is missing the row stays empty.
    if (!parent || !layout || !model) return;
    for (Transform* child : parent->transform().children()) {
        GoodBad_Collectibles* c = child->object().getComponent<GoodBad_Collectibles>();
        if (!c || !c->InUse()) continue;
        icons.emplace_back(*c, *model, *layout);
    }
    // Icons are laid out in a row centred on their parent.
    float half = (static_cast<float>(icons.size()) - 1) * iconSpacing / 2;
    // Three icons at a spacing of 110 give a half of 110 and offsets of -110, 0 and 110; a single
    // icon sits at 0.
    for (std::size_t i = 0; i < icons.size(); ++i)
        if (UIImage* image = icons[i].icon.get())
            if (auto* rect = image->getComponent<UILayout>())
                rect->offset.x = static_cast<float>(i) * iconSpacing - half;
}

// Its own active flag, not whether it is active in the scene: the pieces may wait in a dream not
// yet shown.
LasersCollectiblesUI::CollectiblesIcon::CollectiblesIcon(GoodBad_Collectibles& collectible,
                                                         SceneObject& iconTemplate,
                                                         SceneObject& iconsParent) {
    SceneObject& clone = iconsParent.engine().clone(iconTemplate, {}, {}, &iconsParent);
    // The clone is switched on explicitly, so the template itself may be kept inactive.
    clone.setActive(true);
    icon = clone.getComponent<UIImage>();
    if (UIImage* image = icon.get()) image->sprite = collectible.CollectibleSprite();
    Ref<UIImage> shown = icon;
    // The listener captures a copy of the image reference and not this, because the icon object
    // lives in a vector that may move its elements as it grows.
    collectible.onCollected.add([shown] {
        if (UIImage* image = shown.get()) image->color.a = 1;
    });
    // A piece that is already switched off counts as collected, so its icon turns opaque at once
    // without waiting for the event.
    if (!collectible.object().activeFlag()) CollectionHandler();
}

void LasersCollectiblesUI::CollectiblesIcon::CollectionHandler() const {
    if (UIImage* image = icon.get()) image->color.a = 1;
}

}  // namespace nl
