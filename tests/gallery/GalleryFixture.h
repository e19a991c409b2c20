#pragma once
#include "gallery/GalleryCollectibleTrigger.h"
#include "gallery/GalleryManager.h"
#include "game/GameTest.h"

namespace nl::test {

// The game over the gallery tests' content: a stage with the store and three pieces in a row
// ("Bear" at x 3, "Moon" at 6, "Kite" at 9), and a sound table that has "collect".
class GalleryTest : public GameTest {
protected:
    std::string contentDir() const override {
        return std::string(NL_TEST_DATA) + "/../gallery/content";
    }
    std::string firstScene() const override { return "GalleryStage"; }

    static GalleryCollectible piece(const char* tag) { return {tag, std::string(tag) + "_big"}; }
    GalleryCollectibleTrigger* pieceAt(const char* name) const {
        SceneObject* o = engine->find(name);
        return o ? o->getComponent<GalleryCollectibleTrigger>() : nullptr;
    }
    AudioManager& collectSound() {
        SceneObject& o = engine->createObject("AudioManager");
        o.setActive(false);
        AudioManager& audio = o.addComponent<AudioManager>();
        audio.sounds.push_back({"collect", "collect", 1, 1, false, {}});
        o.setActive(true);
        return audio;
    }
    std::string galleryFile() const { return Paths::dataFolder() + "/gallery.fun"; }
};

}  // namespace nl::test
