/*
 * Gives the engine's input a scripted timeline before the first frame, and saves a picture of the
 * end state after the last.
 */
#include "platform/app/HeadlessPlatform.h"

#include "platform/app/AppOptions.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderSystem.h"

namespace nl {

bool HeadlessPlatform::setup(Engine& engine, const AppOptions& options) {
    Input* input = engine.system<Input>();
    // With no input system there is nothing to script, so the run goes ahead.
    if (!input) return true;
    // No touch screen and no real mouse: a scripted click stands for a tap.
    input->setMouseCountsAsTouch(true);
    if (options.inputFile.empty()) return true;
    auto script = ScriptedInput::load(options.inputFile, options.frameSeconds);
    if (!script) return false;
    Log::info("Input timeline " + options.inputFile + ": " + std::to_string(script->eventCount()) +
              " events.");
    input->setScript(std::move(script));
    return true;
}

bool HeadlessPlatform::writeScreenshot(Engine& engine, const AppOptions& options) {
    auto* renderer = engine.system<RenderSystem>();
    // Rendering here makes the picture show the state after the last update, whether or not the
    // run drew its frames; without a renderer the result is false.
    if (!renderer || !renderer->renderFrame()) return false;
    if (!GraphicsDevice::get().saveScreen(options.screenshot)) return false;
    Log::info("Wrote the last frame to " + options.screenshot + ".");
    return true;
}

}  // namespace nl
