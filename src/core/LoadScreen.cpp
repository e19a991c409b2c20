#include "core/LoadScreen.h"

#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/UIImage.h"

namespace nl {

NL_COMPONENT(LoadScreen);

void LoadScreen::describe(Describe<LoadScreen>& d) {
    NL_FIELD(d, progressBar);
}

void LoadScreen::onFirstFrame() {
    load_ = engine().loadSceneInBackground("Vignette");
    start(ShowProgress());
}

// The bar leads the reported progress by a tenth, so that it is never seen empty.
Routine LoadScreen::ShowProgress() {
    while (!load_->isDone()) {
        if (UIImage* bar = progressBar.get()) bar->filled = load_->progress() + 0.1f;
        co_await nextFrame();
    }
}

}  // namespace nl
