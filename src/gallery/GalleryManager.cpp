#include "gallery/GalleryManager.h"

#include <algorithm>

#include "core/SaveGameData.h"
#include "gallery/GalleryCollectibleTrigger.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"

namespace nl {

NL_COMPONENT(GalleryManager);

Ref<GalleryManager> GalleryManager::instance;

void GalleryManager::describe(Describe<GalleryManager>&) {}

void GalleryManager::onCreate() {
    // The first store keeps the run's pieces; a later copy in another scene stays inert and must
    // not read the file over what has been collected since.
    if (instance) return;
    instance = this;
    engine().keepAcrossLoads(object());
    TryToDeserializeCollectibleData();
    sceneLoadedToken_ =
        engine().sceneLoaded.add([this](const std::string&, int) { OnSceneLoaded(); }, this);
}

void GalleryManager::onDestroy() {
    if (instance.get() != this) return;
    engine().sceneLoaded.remove(sceneLoadedToken_);
    instance.reset();
}

void GalleryManager::CollectCollectible(const GalleryCollectible& collectible) {
    if (GetIsCollected(collectible)) return;
    dataWrapper.data.push_back(collectible.CollectibleTag());
    SerializeData();
}

bool GalleryManager::GetIsCollected(const GalleryCollectible& collectible) const {
    const auto& tags = dataWrapper.data;
    return std::find(tags.begin(), tags.end(), collectible.CollectibleTag()) != tags.end();
}

void GalleryManager::TryToDeserializeCollectibleData() {
    // A missing file is an empty gallery; a damaged one is set aside by the save-file rules.
    dataWrapper = SaveGameData::LoadGalleryData();
}

void GalleryManager::SerializeData() {
    SaveGameData::SaveGalleryData(dataWrapper);
}

void GalleryManager::OnSceneLoaded() {
    for (GalleryCollectibleTrigger* piece : engine().findComponents<GalleryCollectibleTrigger>())
        if (GetIsCollected(piece->collectible)) piece->object().setActive(false);
}

}  // namespace nl
