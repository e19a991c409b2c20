#pragma once
#include <string>

#include "gallery/GalleryCollectible.h"
#include "gallery/GalleryCollectibleDataWrapper.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"

namespace nl {

// The store of collected gallery pieces: it lives for the whole run, keeps the collected tags,
// writes them to "/gallery.fun" on every new piece and hides the collected pieces of each scene
// that loads. Only the first store of a run does anything.
class GalleryManager : public Behaviour {
public:
    using GalleryCollectibleDataWrapper = nl::GalleryCollectibleDataWrapper;

    static Ref<GalleryManager> instance;
    GalleryCollectibleDataWrapper dataWrapper;

    static void describe(Describe<GalleryManager>& d);
    static GalleryManager* Instance() { return instance.get(); }

    void onCreate() override;
    void onDestroy() override;

    void CollectCollectible(const GalleryCollectible& collectible);
    bool GetIsCollected(const GalleryCollectible& collectible) const;

private:
    void TryToDeserializeCollectibleData();
    void SerializeData();
    void OnSceneLoaded();

    Event<const std::string&, int>::Token sceneLoadedToken_ = 0;
};

}  // namespace nl
