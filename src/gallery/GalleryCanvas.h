#pragma once
#include <string>
#include <vector>

#include "gallery/GalleryCollectible.h"
#include "gallery/GalleryCollectibleCharacter.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"

namespace nl {

class UIFadeGroup;
class UIButton;
class UIText;

// The gallery screen: every piece of the game, page by page, a character to a run of pages.
// Collected pieces show their picture and open it full size; the others show `unknownSprite`.
// It fades in and out over the scene and keeps the player paused while open.
class GalleryCanvas : public Behaviour {
public:
    using GalleryCollectibleCharacter = nl::GalleryCollectibleCharacter;

    std::vector<GalleryCollectibleCharacter> characters;
    Ref<UIFadeGroup> group;
    Ref<UIButton> homeButton, backButton, nextButton;
    std::vector<Ref<UIButton>> imageButtons;
    Ref<UIButton> galleryCollectibleImage;
    std::vector<GalleryCollectible> pageCollectibles;
    Ref<UIText> pageNumber;
    std::string unknownSprite;
    float fadeTime = 0.4f;

    static Ref<GalleryCanvas> instance;
    static Event<> onMenuExited;
    int pageIndex = 0;
    int pageCount = 0;
    float fadeTimer = -1;
    bool shown = false;

    static void describe(Describe<GalleryCanvas>& d);

    static void ShowGalleryCanvas();
    static void HideGalleryCanvas();

    void onCreate() override;
    void onDestroy() override;
    void onFirstFrame() override;
    void onFrame() override;

    void NextPage();
    void PreviousPage();
    void OnImageButton(int slot);
    void HideFullImage();

    int ComputePageCount() const;

private:
    void Show();
    void Hide();
    void SetPageNumber();
    void SetupImageButtons();
    void SetPageButtons();
    // The character that page `page` belongs to and the page within it; null past the end.
    const GalleryCollectibleCharacter* CharacterOfPage(int page, int& pageWithin) const;
    int slotCount() const { return static_cast<int>(imageButtons.size()); }
};

}  // namespace nl
