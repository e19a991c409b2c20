/*
 * Loads the Vignette scene when Escape registers in developer mode, and does nothing if the engine
 * has no input system.
 */
#include "core/DebugInputHandler.h"

#include "platform/core/ContentFiles.h"
#include "platform/core/DeveloperMode.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"

namespace nl {

NL_COMPONENT(DebugInputHandler);

void DebugInputHandler::onFrame() {
    Input* input = engine().system<Input>();
    if (!DeveloperMode::on() || !input || !input->keyDown(Key::Escape)) return;
    // Checked before loading, so a missing scene leaves the player where they are with an error in
    // the log.
    if (!ContentFiles::exists(ContentFiles::scenePath("Vignette"))) {
        Log::error("Can't load Vignette scene. Check build settings. Was scene name changed?");
        return;
    }
    engine().loadScene("Vignette");
}

}  // namespace nl
