#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

class GoodBad_Collectibles;
class UIImage;

// The in-game canvas of the laser level: one icon per collectible in use, faded until its piece
// is collected, then opaque.
class LasersCollectiblesUI : public Behaviour {
public:
    class CollectiblesIcon {
    public:
        Ref<UIImage> icon;

        CollectiblesIcon(GoodBad_Collectibles& collectible, SceneObject& iconTemplate,
                         SceneObject& iconsParent);
        void CollectionHandler() const;
    };

    Ref<SceneObject> collectiblesParent;
    Ref<SceneObject> iconsParent;
    Ref<SceneObject> iconTemplate;
    float iconSpacing = 110;  // canvas units between two icons' centres
    std::vector<CollectiblesIcon> icons;

    static void describe(Describe<LasersCollectiblesUI>& d);

    void onFirstFrame() override;
};

}  // namespace nl
