/*
 * Runs a paged picture screen from one index, pageIndex, over the pages of all characters laid end
 * to end. Opening the screen and turning a page both redraw the page number, the slots and the
 * arrow buttons. SetupImageButtons also fills pageCollectibles, which OnImageButton reads later to
 * know what a slot shows. Paging relies on pageCount, worked out in onFirstFrame. Show and Hide
 * pause and unpause the player and start a fade, which onFrame carries out.
 */
#include "gallery/GalleryCanvas.h"

#include <algorithm>

#include "core/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Translatable.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFadeGroup.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace nl {

NL_COMPONENT(GalleryCanvas);

Ref<GalleryCanvas> GalleryCanvas::instance;
Event<> GalleryCanvas::onMenuExited;

namespace {

// "1234567" as "1,234,567".
std::string groupDigits(int n) {
    std::string digits = std::to_string(std::abs(n)), out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left make whole groups of three: in 1234567 that is
        // before index 1 (6 left) and index 4 (3 left). The test for i > 0 keeps 123456 from
        // starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return n < 0 ? "-" + out : out;
}

void setImage(UIButton& button, const std::string& sprite) {
    if (auto* image = button.getComponent<UIImage>()) image->sprite = sprite;
}

}  // namespace

void GalleryCanvas::describe(Describe<GalleryCanvas>& d) {
    NL_FIELDS(d, characters, group, homeButton, backButton, nextButton, imageButtons,
              galleryCollectibleImage, pageNumber, unknownSprite, fadeTime);
    d.op("NextPage", &GalleryCanvas::NextPage)
        .op("PreviousPage", &GalleryCanvas::PreviousPage)
        .op("HideFullImage", &GalleryCanvas::HideFullImage);
}

void GalleryCanvas::onCreate() {
    instance = this;
}

void GalleryCanvas::onDestroy() {
    // Clears the reference only if it is still this screen's, so that destroying an older screen
    // does not drop a newer one.
    if (instance.get() == this) instance.reset();
    onMenuExited.clear();
}

void GalleryCanvas::onFirstFrame() {
    if (UIFadeGroup* g = group.get()) g->object().setActive(false);
    pageCount = ComputePageCount();
    // Each listener keeps only its slot index, and OnImageButton looks up the piece when pressed,
    // so the listeners need no change when the page turns.
    for (int i = 0; i < slotCount(); ++i)
        if (UIButton* b = imageButtons[static_cast<std::size_t>(i)].get())
            b->addListener([this, i] { OnImageButton(i); }, this);
    if (UIButton* b = galleryCollectibleImage.get())
        b->addListener([this] { HideFullImage(); }, this);
    if (UIButton* b = backButton.get()) b->addListener([this] { PreviousPage(); }, this);
    if (UIButton* b = nextButton.get()) b->addListener([this] { NextPage(); }, this);
    if (UIButton* b = homeButton.get()) b->addListener([] { HideGalleryCanvas(); }, this);
}

int GalleryCanvas::ComputePageCount() const {
    int total = 0;
    // Counts with the same slotCount() as CharacterOfPage, so that the two agree on where each
    // character's pages end.
    for (const auto& c : characters)
        total += c.GetPageCount(slotCount());
    return total;
}

void GalleryCanvas::ShowGalleryCanvas() {
    if (GalleryCanvas* screen = instance.get()) screen->Show();
}

void GalleryCanvas::HideGalleryCanvas() {
    if (GalleryCanvas* screen = instance.get()) screen->Hide();
}

void GalleryCanvas::Show() {
    if (GameManager* gm = GameManager::ins.get()) gm->PausePlayer();
    // Made transparent before the group is switched on below, so the screen does not flash up at
    // an earlier opacity.
    if (UIFadeGroup* g = group.get()) g->alpha = 0;
    fadeTimer = fadeTime;
    pageIndex = 0;
    SetPageNumber();
    SetupImageButtons();
    SetPageButtons();
    shown = true;
    if (UIFadeGroup* g = group.get()) g->object().setActive(true);
}

void GalleryCanvas::Hide() {
    // Listeners hear of the exit as the fade out begins, while the group is still active.
    if (onMenuExited.size() > 0) onMenuExited.fire();
    if (GameManager* gm = GameManager::ins.get()) gm->UnPausePlayer();
    fadeTimer = fadeTime;
    shown = false;
}

void GalleryCanvas::onFrame() {
    // Zero or less means that no fade is running; the initial -1 keeps this idle until the first
    // Show or Hide.
    if (fadeTimer <= 0) return;
    fadeTimer -= engine().time().frameTime();
    // The share of the fade still to go: with a fadeTime of 0.4 and 0.1 left, t is 0.25, so the
    // alpha is 0.75 when opening and 0.25 when closing.
    float t = fadeTime > 0 ? std::clamp(fadeTimer / fadeTime, 0.0f, 1.0f) : 0;
    UIFadeGroup* g = group.get();
    if (shown) {
        if (g) g->alpha = 1 - t;
    } else {
        if (g) g->alpha = t;
        // Switched off only when the fade out has ended, as an inactive group could not be seen
        // fading.
        if (fadeTimer <= 0 && g) g->object().setActive(false);
    }
}

void GalleryCanvas::NextPage() {
    // Stops at the last page, and also when there are no pages, as 0 + 1 >= 0.
    if (pageIndex + 1 >= pageCount) return;
    ++pageIndex;
    SetPageNumber();
    SetupImageButtons();
    SetPageButtons();
}

void GalleryCanvas::PreviousPage() {
    if (pageIndex <= 0) return;
    --pageIndex;
    SetPageNumber();
    SetupImageButtons();
    SetPageButtons();
}

void GalleryCanvas::OnImageButton(int slot) {
    // The list is empty until SetupImageButtons first runs, so this also covers a press before any
    // page was set up.
    if (slot < 0 || slot >= static_cast<int>(pageCollectibles.size())) return;
    UIButton* view = galleryCollectibleImage.get();
    if (!view) return;
    setImage(*view, pageCollectibles[static_cast<std::size_t>(slot)].BigSprite());
    view->object().setActive(true);
    // The drawing full size covers the page: nothing turns the page under it.
    for (UIButton* b : {backButton.get(), nextButton.get()})
        if (b) b->object().setActive(false);
}

void GalleryCanvas::HideFullImage() {
    if (UIButton* view = galleryCollectibleImage.get()) view->object().setActive(false);
    // OnImageButton hid both arrows whatever the page, so which of them return is worked out again
    // from pageIndex.
    SetPageButtons();
}

// Walks the characters, adding up their pages. With characters of 2 and 3 pages, page 3 passes the
// first (before becomes 2) and falls to the second as its page 1. pageWithin is written only when
// a character is found.
const GalleryCollectibleCharacter* GalleryCanvas::CharacterOfPage(int page, int& pageWithin) const {
    int before = 0;
    for (const auto& c : characters) {
        int pages = c.GetPageCount(slotCount());
        if (page < before + pages) {
            pageWithin = page - before;
            return &c;
        }
        before += pages;
    }
    return nullptr;
}

void GalleryCanvas::SetupImageButtons() {
    int within = 0;
    const GalleryCollectibleCharacter* character = CharacterOfPage(pageIndex, within);
    // The loop below indexes this list by button, so GetPageCollectibles must return at least
    // slotCount() pieces. Without a character, a list of default pieces of that length takes its
    // place.
    pageCollectibles = character ? character->GetPageCollectibles(within, slotCount())
                                 : std::vector<GalleryCollectible>(imageButtons.size());
    for (std::size_t i = 0; i < imageButtons.size(); ++i) {
        UIButton* button = imageButtons[i].get();
        if (!button) continue;
        const GalleryCollectible& piece = pageCollectibles[i];
        // A slot without a piece is hidden, and shown again further down once a page fills it.
        if (piece.empty()) {
            button->object().setActive(false);
            continue;
        }
        bool collected = piece.IsCollected();
        setImage(*button, collected ? piece.BigSprite() : unknownSprite);
        // OnImageButton does not ask whether a piece is collected; it is this flag that keeps the
        // picture of an uncollected one from opening.
        button->interactable = collected;
        button->object().setActive(true);
        if (Transform* where = button->transform().find("Where")) {
            if (auto* text = where->object().getComponent<UIText>()) text->text = piece.FoundIn();
            where->object().setActive(!collected);
        }
    }
}

void GalleryCanvas::SetPageButtons() {
    // With a single page, or none, both tests fail and neither arrow shows.
    if (UIButton* b = backButton.get()) b->object().setActive(pageIndex > 0);
    if (UIButton* b = nextButton.get()) b->object().setActive(pageIndex < pageCount - 1);
}

void GalleryCanvas::SetPageNumber() {
    UIText* text = pageNumber.get();
    if (!text) return;
    int within = 0;
    const GalleryCollectibleCharacter* character = CharacterOfPage(pageIndex, within);
    // pageIndex counts from 0, but the player reads pages from 1.
    std::string page = groupDigits(pageIndex + 1), pages = groupDigits(pageCount);
    if (character && !character->title.empty())
        text->show(translatable("{0}, page {1} of {2}"), {character->title, page, pages});
    else
        text->show(translatable("page {0} of {1}"), {page, pages});
}

}  // namespace nl
